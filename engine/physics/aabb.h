#pragma once

#include <algorithm>
#include <cmath>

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

  // False only when the ray from `origin` along the unit `dir` surely
  // misses the box within `maxDistance`: the box is widened by a margin
  // beyond the rounding of the shapes inside it and of their ray tests.
  bool mayBeCrossed(glm::vec3 origin, glm::vec3 dir, float maxDistance) const {
    float enter = 0.0f;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
      const float margin = 1e-3f + 1e-5f * (std::abs(min[i]) + std::abs(max[i]));
      const float lo = min[i] - margin;
      const float hi = max[i] + margin;
      if (dir[i] == 0.0f) {
        if (!(origin[i] >= lo && origin[i] <= hi)) return false;
        continue;
      }
      float t0 = (lo - origin[i]) / dir[i];
      float t1 = (hi - origin[i]) / dir[i];
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      exit = std::min(exit, t1);
    }
    return enter <= exit + 1e-3f + 1e-5f * std::abs(exit);
  }
};

}  // namespace eng
