/*
 * Counts fixed steps against a steady clock by moving one deadline forward, which the wait then
 * sleeps until.
 */
#include "app/runner/real_time_pacer.h"

#include <thread>

int RealTimePacer::owed(double step) {
  const Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    next_ = now;
  }
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
  int steps = 0;
  while (now >= next_ && steps < mostOwed) {
    next_ += length;
    ++steps;
  }
  // Still behind after mostOwed steps: the remaining debt is dropped.
  if (now >= next_) next_ = now + length;
  return steps;
}

void RealTimePacer::waitForNextStep() const { std::this_thread::sleep_until(next_); }
