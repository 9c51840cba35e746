// swipebrawl-server: the race server. Prints one line when it listens and
// one per race; GET /health answers with the rooms and clients.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "server/race_server.h"
#include "server/server_options.h"

namespace {

// A thousand racers need more descriptors than a shell's usual soft limit.
void raiseDescriptorLimit() {
  rlimit limit{};
  // A process may raise its soft limit as far as the hard one without special rights. If that
  // fails, the server starts with the limit it was given.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

std::filesystem::path makeWorkFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "swipebrawl-server-XXXXXX").string();
  // mkdtemp writes the name it made over the X's, so the string must be writable and holds the
  // real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make a work folder");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  try {
    options = parseServerOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "swipebrawl-server: " << e.what() << "\n" << serverUsage();
    return 2;
  }
  if (options.help) {
    std::cout << serverUsage();
    return 0;
  }
  raiseDescriptorLimit();
  // Declared outside the try block so that the handler can remove the folder; it is still empty
  // when making the folder was what failed.
  std::filesystem::path work;
  try {
    work = makeWorkFolder();
    options.settings.workFolder = work;
    boost::asio::io_context io;
    RaceServer server(io, options.settings, std::cout);
    boost::asio::signal_set stop(io, SIGINT, SIGTERM);
    // Stopping the loop makes run return, and the server is destroyed at the end of the try block.
    // The folder is therefore removed only after the verifier that was given it is gone.
    stop.async_wait([&io](const boost::system::error_code&, int) { io.stop(); });
    std::cout << "swipebrawl-server: listening on ws://" << options.settings.address << ":" << server.port()
              << std::endl;
    io.run();
  } catch (const std::exception& e) {
    std::cerr << "swipebrawl-server: " << e.what() << std::endl;
    if (!work.empty()) std::filesystem::remove_all(work);
    return 1;
  }
  std::filesystem::remove_all(work);
  return 0;
}
