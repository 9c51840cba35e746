/*
 * Turns the object's world matrix and the radius into a world-space sphere.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include <cmath>

#include <nlohmann/json.hpp>

namespace eng {

WorldShape SphereCollider::worldShape() const {
  const glm::mat4& m = world();
  // The lengths of the matrix columns are the axis scales: 1, 2 and 3 with radius 0.5 give a
  // radius of 1.5.
  const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  return WorldShape::makeSphere(worldCenter(m), std::abs(radius) * scale);
}

void SphereCollider::describe(nlohmann::json& out) const {
  Collider::describe(out);
  out["radius"] = radius;
}

}  // namespace eng
