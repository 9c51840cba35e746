#include "engine/look/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/portable_math.h"

namespace eng {

namespace {

// Asked every frame by the renderer: walks the tree and stops at the first
// match, so it never builds a list.
Camera* mainUnder(const GameObject& o) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.compareTag("MainCamera"))
    if (Camera* c = o.getComponent<Camera>(); c && c->enabled()) return c;
  for (const auto& child : o.children())
    if (Camera* c = mainUnder(*child)) return c;
  return nullptr;
}

}  // namespace

Camera* Camera::mainIn(const Scene& scene) {
  for (const auto& root : scene.roots())
    if (Camera* c = mainUnder(*root)) return c;
  return nullptr;
}

Camera* Camera::main() {
  Engine& e = Engine::current();
  if (Camera* c = mainIn(e.activeScene())) return c;
  return mainIn(e.persistentScene());
}

Camera::Sight Camera::sight(float aspect) const {
  const Transform& t = transform();
  Sight s;
  s.position = t.position();
  s.toCamera = glm::conjugate(t.rotation());
  const float up = eng::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  s.slope = {up * aspect, up};
  s.norm = 1.0f / glm::sqrt(1.0f + s.slope * s.slope);
  s.nearClip = nearClip;
  s.farClip = farClip;
  return s;
}

bool Camera::Sight::sees(glm::vec3 center, float radius) const {
  const glm::vec3 p = toCamera * (center - position);
  if (p.z + radius < nearClip || p.z - radius > farClip) return false;
  // Distance outside each side plane: |x| <= z * slope, the same for y.
  const glm::vec2 side = (glm::abs(glm::vec2(p)) - p.z * slope) * norm;
  return side.x <= radius && side.y <= radius;
}

}  // namespace eng
