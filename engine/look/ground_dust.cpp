#include "engine/look/ground_dust.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/look/mesh_renderer.h"

namespace eng {

namespace {
constexpr float kOpacity = 0.9f;
constexpr float kRise = 0.1f;  // metres the cloud drifts up as it fades
}  // namespace

void GroundDust::lateUpdate() {
  const Found& parts = found();
  if (!parts.hips || !parts.cloud) return;
  // A world position read alone builds no matrix for the hips of each body.
  const float height = parts.hips->transform().position().y - transform().position().y;
  if (height > lowAt) {
    standing_ = true;
  } else if (standing_) {
    standing_ = false;
    raise();
  }
  if (age_ >= 0.0f) spread();
}

void GroundDust::prefetch() const {
  const auto* self = reinterpret_cast<const char*>(this);
  __builtin_prefetch(self);
  __builtin_prefetch(self + 64);
  if (found_.epoch == SceneEpoch::now() && found_.hips) found_.hips->transform().prefetchLocal();
}

const GroundDust::Found& GroundDust::found() {
  if (found_.epoch == SceneEpoch::now() && hips.aimsAt(found_.hips) && cloud.aimsAt(found_.cloud)) return found_;
  found_.hips = hips.get();
  found_.cloud = cloud.get();
  found_.epoch = SceneEpoch::now();
  return found_;
}

void GroundDust::raise() {
  // Hips and back land first; the cloud rises a little way up the body from the hips.
  glm::vec3 at = hips->transform().position();
  if (head) at += (head->transform().position() - at) * 0.35f;
  at.y = transform().position().y;
  cloud->transform().setPosition(at);
  cloud->setActive(true);
  age_ = 0.0f;
}

void GroundDust::spread() {
  age_ += time().deltaTime();
  const float t = age_ / lifetime;
  if (t >= 1.0f) {
    cloud->setActive(false);
    age_ = -1.0f;
    return;
  }
  // Thrown out fast, then drifting; thick at first, thinning ever faster.
  const float left = 1.0f - t;
  cloud->transform().setLocalScale(glm::vec3{0.7f + 0.9f * (1.0f - left * left)});
  glm::vec3 at = cloud->transform().position();
  at.y = transform().position().y + kRise * t;
  cloud->transform().setPosition(at);
  if (auto* look = cloud->getComponent<MeshRenderer>()) look->material().color.a = kOpacity * (1.0f - t * t);
}

}  // namespace eng
