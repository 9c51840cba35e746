/*
 * Builds a world capsule from a core segment and a radius, scaling the length by the chosen axis
 * and the radius by the larger of the other two.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace eng {

WorldShape CapsuleCollider::worldShape() const {
  if (direction < 0 || direction > 2)
    throw std::invalid_argument("CapsuleCollider on " + gameObject().path() + ": direction " +
                                std::to_string(direction) + " is not 0, 1 or 2");
  const glm::mat4& m = world();
  const glm::vec3 along(m[direction]);
  const float lengthScale = glm::length(along);
  const float radialScale =
      std::max(glm::length(glm::vec3(m[(direction + 1) % 3])), glm::length(glm::vec3(m[(direction + 2) % 3])));
  const float r = std::abs(radius) * radialScale;
  // The round ends take r off each half: at scale 1, height 2 and radius 0.5 leave 0.5. Clamping
  // at 0 puts both segment ends on the centre, which makes a ball.
  const float halfCore = std::max(0.0f, std::abs(height) * 0.5f * lengthScale - r);
  const glm::vec3 c = worldCenter(m);
  const glm::vec3 offset = lengthScale > 0.0f ? along * (halfCore / lengthScale) : glm::vec3(0.0f);
  return WorldShape::makeCapsule(c - offset, c + offset, r);
}

void CapsuleCollider::describe(nlohmann::json& out) const {
  Collider::describe(out);
  out["radius"] = radius;
  out["height"] = height;
  out["direction"] = direction;
}

}  // namespace eng
