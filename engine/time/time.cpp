#include "engine/time/time.h"

#include <cmath>

namespace eng {

void Time::setTimeScale(float scale) {
  // A negative or broken scale would run the game backwards; hold it at 0.
  timeScale_ = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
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
