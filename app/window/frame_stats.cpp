#include "app/window/frame_stats.h"

#include <cstdio>

void FrameStats::frameDrawn() {
  const double now = std::chrono::duration<double>(Clock::now() - start_).count();
  ++frames_;
  if (firstFrame_ < 0.0) firstFrame_ = now;
  if (now - firstFrame_ < kWarmUp) return;
  if (measuredFrames_ == 0) {
    measureWall_ = now;
    measureCpu_ = std::clock();
  }
  ++measuredFrames_;
  lastWall_ = now;
  lastCpu_ = std::clock();
}

std::string FrameStats::summary() const {
  char line[200];
  const long long intervals = measuredFrames_ - 1;
  if (intervals <= 0) {
    std::snprintf(line, sizeof line, "first frame after %.0f ms; %lld frames, too few to measure", firstFrame_ * 1000.0,
                  frames_);
    return line;
  }
  const double wall = lastWall_ - measureWall_;
  const double cpu = static_cast<double>(lastCpu_ - measureCpu_) / CLOCKS_PER_SEC;
  const auto n = static_cast<double>(intervals);
  std::snprintf(line, sizeof line, "first frame after %.0f ms; %.1f frames/s, %.2f ms CPU per frame over %lld frames",
                firstFrame_ * 1000.0, n / wall, cpu * 1000.0 / n, intervals);
  return line;
}
