#include "app/window/frame_pacer.h"

#include <algorithm>
#include <thread>

float FramePacer::tick() {
  const Clock::time_point now = Clock::now();
  const double elapsed = started_ ? std::chrono::duration<double>(now - last_).count() : period_;
  started_ = true;
  last_ = now;
  return static_cast<float>(std::clamp(elapsed, 0.0, maxStep_));
}

void FramePacer::waitForNextFrame() const {
  const auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period_));
  // A vsync'd swap already waited; this only catches frames that came early.
  if (Clock::now() < due) std::this_thread::sleep_until(due);
}
