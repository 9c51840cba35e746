#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/aabb.h"

namespace eng {

// A collider's volume in world space, rebuilt from its transform each time
// it is tested. Boxes keep unit axes and half extents (scale folded in);
// capsules keep their core segment and radius; a sphere is a capsule whose
// segment is a point.
struct WorldShape {
  enum class Kind : std::uint8_t { sphere, capsule, box };

  Kind kind = Kind::sphere;
  glm::vec3 center{0.0f};
  glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  glm::vec3 half{0.0f};
  glm::vec3 segmentA{0.0f};
  glm::vec3 segmentB{0.0f};
  float radius = 0.0f;

  static WorldShape makeSphere(glm::vec3 center, float radius);
  static WorldShape makeCapsule(glm::vec3 a, glm::vec3 b, float radius);
  static WorldShape makeBox(glm::vec3 center, const glm::vec3 (&axes)[3], glm::vec3 half);

  Aabb bounds() const;
  bool contains(glm::vec3 point) const;
  // The point in box coordinates (box shapes only).
  glm::vec3 toBoxSpace(glm::vec3 point) const;
};

}  // namespace eng
