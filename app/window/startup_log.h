#pragma once

#include <chrono>
#include <string_view>

// With SWIPEBRAWL_STARTUP_TIMES set, each step of the window's start-up up to
// its first shown frame prints how long it took and when it ended, for
// tuning the time a player waits for the first picture.
class StartupLog {
 public:
  static bool enabled();
  // The step that ended now, named after what it did.
  static void mark(std::string_view step);

 private:
  using Clock = std::chrono::steady_clock;
};
