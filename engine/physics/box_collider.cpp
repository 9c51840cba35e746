/*
 * Turns the local size and the object's world matrix into unit axes and half extents.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace eng {

WorldShape BoxCollider::worldShape() const {
  const glm::mat4& m = world();
  glm::vec3 axes[3];
  glm::vec3 half;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 axis(m[i]);
    const float scale = glm::length(axis);
    // An axis scaled to zero has no direction left, so the matching world axis replaces it, with
    // an extent of 0.
    axes[i] = scale > 0.0f ? axis / scale : glm::vec3(i == 0, i == 1, i == 2);
    half[i] = std::abs(size[i]) * 0.5f * scale;
  }
  return WorldShape::makeBox(worldCenter(m), axes, half);
}

void BoxCollider::describe(nlohmann::json& out) const {
  Collider::describe(out);
  out["size"] = {size.x, size.y, size.z};
}

}  // namespace eng
