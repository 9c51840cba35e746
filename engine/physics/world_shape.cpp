/*
 * Builds the three kinds of world shape and answers bounds and point queries on them. Spheres and
 * capsules share one path, since both are the points within a radius of a segment. Boxes work by
 * projection onto their axes, which must be perpendicular and of unit length for the half extents
 * to hold.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>

namespace eng {

namespace {

float squaredDistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The nearest point is held between the segment's ends; a zero-length segment, as in a sphere,
  // uses a and avoids dividing by 0.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const glm::vec3 d = p - (a + ab * t);
  return glm::dot(d, d);
}

}  // namespace

WorldShape WorldShape::makeSphere(glm::vec3 center, float radius) {
  WorldShape s;
  s.kind = Kind::sphere;
  s.center = s.segmentA = s.segmentB = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::makeCapsule(glm::vec3 a, glm::vec3 b, float radius) {
  WorldShape s;
  s.kind = Kind::capsule;
  s.center = (a + b) * 0.5f;
  s.segmentA = a;
  s.segmentB = b;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::makeBox(glm::vec3 center, const glm::vec3 (&axes)[3], glm::vec3 half) {
  WorldShape s;
  s.kind = Kind::box;
  s.center = center;
  for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
  s.half = half;
  return s;
}

Aabb WorldShape::bounds() const {
  if (kind == Kind::box) {
    // Each axis adds its absolute reach: half extents of 2 and 1 turned 45 degrees about z reach
    // about 2.12 along x.
    const glm::vec3 extent =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - extent, center + extent};
  }
  return {glm::min(segmentA, segmentB) - radius, glm::max(segmentA, segmentB) + radius};
}

glm::vec3 WorldShape::toBoxSpace(glm::vec3 point) const {
  const glm::vec3 d = point - center;
  return {glm::dot(d, axes[0]), glm::dot(d, axes[1]), glm::dot(d, axes[2])};
}

bool WorldShape::contains(glm::vec3 point) const {
  if (kind == Kind::box) {
    const glm::vec3 p = glm::abs(toBoxSpace(point));
    return p.x <= half.x && p.y <= half.y && p.z <= half.z;
  }
  return squaredDistanceToSegment(point, segmentA, segmentB) <= radius * radius;
}

}  // namespace eng
