/*
 * Each frame's spin is a cached quaternion, rebuilt only when speed or frame time changes the
 * angle.
 */
#include "uianim/helicopter_fan.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

void HelicopterFan::update() {
  const float degrees = speed * eng::time().deltaTime();
  // An empty optional differs from any float, so the first update builds the quaternion.
  if (turnDegrees_ != degrees) {
    turnDegrees_ = degrees;
    turn_ = eng::quatFromEuler({0.0f, degrees, 0.0f});
  }
  transform().rotate(turn_, eng::Space::self);
}
