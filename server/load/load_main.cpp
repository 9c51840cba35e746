// swipebrawl-race-load: light racers on loopback against a running race
// server, replaying fights the bot recorded; prints one line of figures.
// tools/race_load.sh starts the server (and Redis) and runs this.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "progress/player_prefs_strings.h"
#include "server/load/load_run.h"

namespace {

// Returns the number after the first argument equal to name, or the fallback when the name is
// absent. The loop stops one short of the end, so a name given last, with no value behind it, also
// yields the fallback.
long long argument(int argc, char** argv, const std::string& name, long long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] != name) continue;
    long long n = 0;
    const std::string_view v = argv[i + 1];
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The parse must use up the whole value: "10" passes, while "10s", "ten" and "-1" throw, which
    // main turns into exit status 2.
    if (ec != std::errc() || end != v.data() + v.size() || n < 0) throw std::invalid_argument(name + ": not a whole number");
    return n;
  }
  return fallback;
}

// Works on its own copy, so sorting leaves the caller's samples in their order. The index is p
// times the count, rounded down: 200 samples at 0.99 give index 198, the second largest. The clamp
// keeps p = 1 inside the vector.
double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The server's peak resident memory, in MB, from its /proc status.
double peakMegabytes(long long pid) {
  // If the process is gone, the stream fails to open, the loop never runs and the result is 0. The
  // VmHWM figure is in kB, hence the division by 1024.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Two racers that differ, so that most races have a winner: the starting
// gear, and better gloves and strength.
std::vector<RecordedFight> recordFights(const RaceTerms& terms, const std::filesystem::path& work) {
  RecordedFight::Gear better;
  better.strings = {{std::string(prefKey(playerprefsStrings::unlockedGlouses)), "11100"},
                    {std::string(prefKey(playerprefsStrings::unlockedStrength)), "11100"}};
  better.ints = {{std::string(prefKey(playerprefsStrings::currentSelectedGlouse)), 2},
                 {std::string(prefKey(playerprefsStrings::currentSelectedPower)), 2}};
  // Both fights are played on the same terms, as the two racers of a race share one level and
  // seed. A client's fight is picked later by its index.
  return {RecordedFight::play(terms, {}, work), RecordedFight::play(terms, better, work)};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto port = static_cast<unsigned short>(argument(argc, argv, "--port", 7878));
    const int clients = static_cast<int>(argument(argc, argv, "--clients", 100));
    const auto seconds = static_cast<double>(argument(argc, argv, "--seconds", 10));
    // The server replays a finish on its own room's terms, so the recordings are made with the
    // level, seed and frame time the race is expected to have.
    const RaceTerms terms{1, static_cast<std::uint64_t>(argument(argc, argv, "--seed", 7)), 1.0 / 60};
    const long long serverPid = argument(argc, argv, "--server-pid", 0);
    rlimit limit{};
    // Every client holds a socket, so the soft descriptor limit goes up to the hard one. A failure
    // here is ignored and the run goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
      limit.rlim_cur = limit.rlim_max;
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    // The process id in the name keeps the folders of two runs at the same time apart.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("swipebrawl-race-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    std::vector<RecordedFight> fights = recordFights(terms, work);
    std::filesystem::remove_all(work);

    boost::asio::io_context io;
    LoadRun run(io, {boost::asio::ip::make_address("127.0.0.1"), port}, std::move(fights), clients, seconds);
    const LoadFigures f = run.run();
    std::printf("races %d, clients %d, messages %lld, lost %lld, relay p50 %.1f ms p99 %.1f ms, verified %d of %d, "
                "server peak RSS %.0f MB\n",
                f.races, f.clients, f.messages, f.lost, percentile(f.relay, 0.5) * 1000, percentile(f.relay, 0.99) * 1000,
                f.verified, f.finished, serverPid ? peakMegabytes(serverPid) : 0.0);
    // Success needs every client connected, nothing lost and each finished race verified. Without
    // the check for at least one finished race, a run with none would pass, as 0 equals 0.
    return f.lost == 0 && f.finished > 0 && f.verified == f.finished && f.clients == clients ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "swipebrawl-race-load: " << e.what() << std::endl;
    return 2;
  }
}
