/*
 * Each late update with a target eases the camera toward a point set off from it by height and
 * distance, then aims slightly above it; the first instance enabled holds _instance until
 * disabled.
 */
#include "fight/camera_effect.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "engine/math/portable_math.h"

CameraEffect* CameraEffect::_instance = nullptr;

void CameraEffect::bindMethods(eng::Methods<CameraEffect>& m) {
  m.add("CametaEffectShake", &CameraEffect::CametaEffectShake);
}

void CameraEffect::onEnable() {
  if (!_instance) _instance = this;
}

void CameraEffect::onDisable() {
  if (_instance == this) _instance = nullptr;
}

void CameraEffect::start() { speedOfCamMovement = 0.1f; }

void CameraEffect::lateUpdate() {
  if (!target) return;
  const float dt = eng::time().deltaTime();
  // From 0.1 the speed takes about 1.8 seconds to reach 1.
  if (speedOfCamMovement < 1.0f) speedOfCamMovement += 0.5f * dt;
  const glm::vec3 followed = target->transform().position();
  const glm::quat roll = eng::angleAxis(glm::radians(rotZVal), glm::vec3{0.0f, 0.0f, 1.0f});
  const glm::vec3 desired = followed + roll * glm::vec3{0.0f, yOffset, -distance};
  eng::Transform& t = transform();
  // The clamp keeps a long frame from carrying the camera past the point.
  t.setPosition(eng::lerp(t.position(), desired, eng::clamp01(dt * speedOfCamMovement)));
  t.lookAt(followed + glm::vec3{0.0f, lookOffset, 0.0f});
}

// The shake was dropped: the slow motion carries the blow's weight instead.
void CameraEffect::CametaEffectShake() {}
