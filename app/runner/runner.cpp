/*
 * Steps a headless session frame by frame until it finishes, writes out what the options ask for,
 * and turns the outcome of the command line into an exit code. Failures travel as exceptions:
 * runHeadless throws, and runSwipeBrawl catches and picks the code by type.
 */
#include "app/runner/runner.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <ostream>
#include <stdexcept>

#include "app/runner/frame_report.h"
#include "app/runner/real_time_pacer.h"
#include "app/runner/usage_error.h"

void runHeadless(RunOptions options, std::ostream& out, const GameSession::Setup& setup) {
  // Applies when both limits are absent, so --frames alone gets no time limit from here. options
  // is a copy; the caller's stay as given.
  if (!options.seconds && !options.frames) options.seconds = defaultHeadlessSeconds;
  GameSession session(options, nullptr, setup);
  session.setStateOutput(out);
  FrameReport report;
  RealTimePacer pacer;
  while (!session.finished()) {
    // The clock is read only for a report: a headless frame costs microseconds.
    const auto start = options.frameReport ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    const bool racing = session.raceFrames(pacer);
    if (!racing) session.frame(options.dt);
    // Taken before the wait, so the report leaves out the pause that keeps a race at real time.
    if (options.frameReport) report.add(std::chrono::steady_clock::now() - start);
    if (racing) pacer.waitForNextStep();
  }
  if (!options.record.empty()) session.saveRecording(options.record);
  if (options.state) out << session.state().dump() << std::endl;
  session.saveBeforeExit(std::cerr);
  if (options.frameReport) out << report.json() << std::endl;
  // A full disk or a closed pipe must not pass for a run whose state was read.
  if (!out) throw std::runtime_error("could not write to standard output (a full disk or a closed pipe?)");
  const RaceClient& race = session.race();
  if (!options.race.empty() && race.phase() == RaceClient::Phase::idle && !race.problem().empty())
    throw std::runtime_error("--race: " + race.problem());
}

int runSwipeBrawl(int argc, const char* const* argv, WindowRunner window, std::ostream& out, std::ostream& err) {
  try {
    const RunOptions options = parseRunOptions(argc, argv);
    // Answered before the window is looked at, so --help works in a build without one.
    if (options.help) {
      out << usageText();
      return 0;
    }
    if (options.headless) {
      runHeadless(options, out);
      return 0;
    }
    if (!window) {
      err << "swipebrawl: this build has no window; run it with --headless (see --help)\n";
      return 1;
    }
    return window(options);
  } catch (const UsageError& e) {
    // Has to be caught ahead of std::exception, from which UsageError also derives.
    err << "swipebrawl: " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    err << "swipebrawl: " << e.what() << '\n';
    return 1;
  }
}
