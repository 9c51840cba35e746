/*
 * Reads the command line into settings, starting from their defaults, so an option left out keeps
 * its default and a repeated one takes its last value. Each option but --help takes the argument
 * after it as its value, and numbers pass a shared range check.
 */
#include "server/server_options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

template <class T>
T number(std::string_view option, std::string_view text, T lo, T hi) {
  T n{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be used up: "7878x" stops at the x and "" has no digits, so both fail. A
  // number too large for T fails in from_chars itself, as 65536 does for a port.
  if (ec != std::errc() || end != text.data() + text.size() || n < lo || n > hi)
    throw std::invalid_argument(std::string(option) + ": \"" + std::string(text) + "\" is not a whole number from " +
                                std::to_string(lo) + " to " + std::to_string(hi));
  return n;
}

}  // namespace

ServerOptions parseServerOptions(int argc, const char* const* argv) {
  ServerOptions o;
  ServerSettings& s = o.settings;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Handled before the value check because it takes none; parsing goes on, so a bad option after
    // it still throws.
    if (arg == "--help") {
      o.help = true;
      continue;
    }
    // Checked before argv is read further, so a last option without a value cannot run past the
    // end.
    if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + ": unknown option, or its value is missing");
    const std::string_view value = argv[++i];
    if (arg == "--port") s.port = number<unsigned short>(arg, value, 0, 65535);
    else if (arg == "--bind") s.address = value;
    else if (arg == "--redis") s.redis = value;
    else if (arg == "--seed") s.seed = number<std::uint64_t>(arg, value, 0, UINT64_MAX);
    else if (arg == "--max-clients") s.clients = number<std::size_t>(arg, value, 1, 1000000);
    else if (arg == "--max-rooms") s.lobby.rooms = number<std::size_t>(arg, value, 1, 1000000);
    else if (arg == "--max-rate") s.messagesPerSecond = number<int>(arg, value, 1, 100000);
    else throw std::invalid_argument(std::string(arg) + ": unknown option");
  }
  return o;
}

std::string serverUsage() {
  return "usage: swipebrawl-server [options]\n"
         "  --port N          listen on port N (default 7878; 0: any free port, printed at start)\n"
         "  --bind ADDRESS    listen on this address (default 127.0.0.1)\n"
         "  --redis HOST:PORT share the queue and rooms with other instances through Redis\n"
         "  --seed N          every race on this seed (load runs); else a secure random one each\n"
         "  --max-clients N   connections at once (default 4096)\n"
         "  --max-rooms N     rooms at once (default 4096)\n"
         "  --max-rate N      messages a client may send in a second (default 200)\n";
}
