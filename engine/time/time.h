#pragma once

#include <cstdint>

namespace eng {

// Frame timing. Game time advances by the frame duration times the time
// scale; the scale may be 0 (paused game), which freezes everything that
// counts game time: delayed calls, routines and tweens.
class Time {
 public:
  float now() const { return static_cast<float>(now_); }
  double exactNow() const { return now_; }
  float deltaTime() const { return deltaTime_; }
  double unscaledNow() const { return unscaledNow_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);
  // One frame of a smooth return to normal speed, over about `smoothTime`
  // seconds; `velocity` carries the motion from frame to frame. The scale
  // lands on exactly 1 once it is within a hair of it, and never passes it.
  void easeTimeScaleToNormal(float& velocity, float smoothTime);
  std::uint64_t frameCount() const { return frameCount_; }

  // Starts a frame of `dt` real seconds.
  void beginFrame(float dt);

  // Every clock at once, to resume a run where it stood.
  struct Stamp {
    double now = 0.0, unscaledNow = 0.0;
    float deltaTime = 0.0f, timeScale = 1.0f;
    std::uint64_t frameCount = 0;
  };
  Stamp stamp() const { return {now_, unscaledNow_, deltaTime_, timeScale_, frameCount_}; }
  void resume(const Stamp& s);

 private:
  double now_ = 0.0;
  double unscaledNow_ = 0.0;
  float deltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
};

}  // namespace eng
