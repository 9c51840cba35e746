#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include <cmath>

#include <nlohmann/json.hpp>

namespace eng {

WorldShape SphereCollider::worldShape() const {
  const float scale =
      std::max({glm::length(worldAxis(0)), glm::length(worldAxis(1)), glm::length(worldAxis(2))});
  return WorldShape::makeSphere(worldCenter(), std::abs(radius) * scale);
}

void SphereCollider::describe(nlohmann::json& out) const {
  Collider::describe(out);
  out["radius"] = radius;
}

}  // namespace eng
