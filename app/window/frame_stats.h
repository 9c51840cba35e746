#pragma once

#include <chrono>
#include <ctime>
#include <string>

// Figures of a run for tuning: the time to the first drawn frame, and the
// frame rate and process CPU time per frame once the first second is over
// (so loading does not count).
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  FrameStats() : start_(Clock::now()) {}
  void frameDrawn();
  std::string summary() const;

 private:
  static constexpr double kWarmUp = 1.0;

  Clock::time_point start_;
  double firstFrame_ = -1.0;
  long long frames_ = 0;
  long long measuredFrames_ = 0;
  double measureWall_ = 0.0;
  std::clock_t measureCpu_ = 0;
  double lastWall_ = 0.0;
  std::clock_t lastCpu_ = 0;
};
