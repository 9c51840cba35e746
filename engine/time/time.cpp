#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace eng {

void Time::setTimeScale(float scale) {
  // A negative or broken scale would run the game backwards; hold it at 0.
  timeScale_ = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

void Time::easeTimeScaleToNormal(float& velocity, float smoothTime) {
  // Close enough that no delayed call could tell the difference, yet where
  // the easing would otherwise creep towards 1 for ever.
  constexpr float landing = 1e-4f;
  if (timeScale_ == 1.0f && velocity == 0.0f) {  // landed: the easing would land it there again
    velocity = 0.0f;
    return;
  }
  const float eased = smoothDamp(timeScale_, 1.0f, velocity, smoothTime, deltaTime_);
  if (eased >= 1.0f - landing) {
    velocity = 0.0f;
    setTimeScale(1.0f);
    return;
  }
  setTimeScale(std::min(eased, 1.0f));
}

void Time::beginFrame(float dt) {
  ++frameCount_;
  deltaTime_ = dt * timeScale_;
  unscaledNow_ += dt;
  now_ += deltaTime_;
}

void Time::resume(const Stamp& s) {
  now_ = s.now;
  unscaledNow_ = s.unscaledNow;
  deltaTime_ = s.deltaTime;
  setTimeScale(s.timeScale);
  frameCount_ = s.frameCount;
}

}  // namespace eng
