/*
 * Prints to stderr how long each start-up step took, measured from the previous mark, once the
 * environment variable is found set.
 */
#include "app/window/startup_log.h"

#include <cstdio>
#include <cstdlib>

namespace {
const auto gStart = std::chrono::steady_clock::now();  // close enough to the launch: set before main runs
}  // namespace

bool StartupLog::enabled() {
  static const bool on = std::getenv("SWIPEBRAWL_STARTUP_TIMES") != nullptr;
  return on;
}

void StartupLog::mark(std::string_view step) {
  if (!enabled()) return;
  // Starts at gStart, so the first mark measures from program load.
  static Clock::time_point last = gStart;
  const Clock::time_point now = Clock::now();
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::fprintf(stderr, "swipebrawl: start-up %-24.*s %7.1f ms (at %7.1f ms)\n", static_cast<int>(step.size()), step.data(), ms(now - last), ms(now - gStart));
  last = now;
}
