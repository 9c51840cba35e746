/*
 * Sums up frame figures and turns them into one line of averages. frameDrawn notes the first
 * frame's time, then skips the sums until the warm-up after it has passed. summary divides times
 * by the intervals between measured frames, but draw counts by the frames themselves, because each
 * measured frame adds its counts.
 */
#include "app/window/frame_stats.h"

#include <cstdio>

void FrameStats::frameDrawn(const DrawCounts& drawn, const DrawCounts& inScene) {
  const double now = std::chrono::duration<double>(Clock::now() - start_).count();
  ++frames_;
  if (firstFrame_ < 0.0) firstFrame_ = now;
  if (now - firstFrame_ < kWarmUp) return;
  if (measuredFrames_ == 0) {
    measureWall_ = now;
    measureCpu_ = std::clock();
  }
  ++measuredFrames_;
  drawn_.drawCalls += drawn.drawCalls;
  drawn_.triangles += drawn.triangles;
  inScene_.drawCalls += inScene.drawCalls;
  inScene_.triangles += inScene.triangles;
  lastWall_ = now;
  lastCpu_ = std::clock();
}

std::string FrameStats::summary() const {
  char line[320];
  // Five measured frames span four intervals: 0.1 s from first to last gives 40 frames/s. With
  // fewer than two frames there is no span to divide by.
  const long long intervals = measuredFrames_ - 1;
  if (intervals <= 0) {
    std::snprintf(line, sizeof line, "first frame after %.0f ms; %lld frames, too few to measure", firstFrame_ * 1000.0,
                  frames_);
    return line;
  }
  const double wall = lastWall_ - measureWall_;
  const double cpu = static_cast<double>(lastCpu_ - measureCpu_) / CLOCKS_PER_SEC;
  const auto n = static_cast<double>(intervals);
  const auto frames = static_cast<double>(measuredFrames_);
  std::snprintf(line, sizeof line,
                "first frame after %.0f ms; %.1f frames/s, %.2f ms CPU per frame over %lld frames; "
                "%.1f draw calls and %.0f triangles per frame (of %.1f and %.0f in the scene)",
                firstFrame_ * 1000.0, n / wall, cpu * 1000.0 / n, intervals,
                static_cast<double>(drawn_.drawCalls) / frames, static_cast<double>(drawn_.triangles) / frames,
                static_cast<double>(inScene_.drawCalls) / frames, static_cast<double>(inScene_.triangles) / frames);
  return line;
}
