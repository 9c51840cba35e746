#pragma once

#include <glm/glm.hpp>

namespace eng {

// An axis-aligned box in world space, the broad phase's view of a collider.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

}  // namespace eng
