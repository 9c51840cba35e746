#pragma once

#include <chrono>
#include <ctime>
#include <string>

// What the world's pass sent to the GPU in one frame.
struct DrawCounts {
  long long drawCalls = 0;
  long long triangles = 0;
};

// Figures of a run for tuning: the time to the first drawn frame, and the
// frame rate, process CPU time, draw calls and triangles per frame once the
// first second is over (so loading does not count). The draw calls and
// triangles are given beside those of every mesh in the scene, to show what
// the view's culling saved.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  FrameStats() : start_(Clock::now()) {}
  void frameDrawn(const DrawCounts& drawn, const DrawCounts& inScene);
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
  DrawCounts drawn_;
  DrawCounts inScene_;
};
