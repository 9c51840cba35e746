/*
 * Finds where a ray enters a world shape, using quadratics for spheres and capsule sides and slab
 * intervals for boxes. The direction must have unit length, because the quadratics leave out that
 * factor. rayEntry first rejects an origin inside the shape, which the helpers rely on, then picks
 * a helper and checks its result against maxDistance. The helpers return infinity for a miss, so
 * the parts of a capsule combine with a plain minimum.
 */
#include "engine/physics/ray_test.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace eng {

namespace {

constexpr float none = std::numeric_limits<float>::infinity();

// Entry distance into a sphere, for an origin outside it.
float sphereEntry(glm::vec3 center, float radius, glm::vec3 origin, glm::vec3 dir) {
  const glm::vec3 oc = origin - center;
  const float b = glm::dot(oc, dir);
  const float c = glm::dot(oc, oc) - radius * radius;
  const float h = b * b - c;
  if (h < 0.0f) return none;
  // The smaller root is the entry: a sphere of radius 1 centred 5 ahead gives b = -5, c = 24, h =
  // 1 and t = 4.
  const float t = -b - std::sqrt(h);
  return t >= 0.0f ? t : none;
}

// Entry distance into the side of the capsule between its end caps.
float cylinderEntry(const WorldShape& s, glm::vec3 origin, glm::vec3 dir) {
  const glm::vec3 axis = s.segmentB - s.segmentA;
  const glm::vec3 oa = origin - s.segmentA;
  const float len2 = glm::dot(axis, axis);
  const float axisDir = glm::dot(axis, dir);
  const float axisOa = glm::dot(axis, oa);
  const float a = len2 - axisDir * axisDir;
  if (a <= 1e-9f * len2) return none;  // along the axis: only the caps can be met
  const float b = len2 * glm::dot(dir, oa) - axisOa * axisDir;
  const float c = len2 * glm::dot(oa, oa) - axisOa * axisOa - s.radius * s.radius * len2;
  const float h = b * b - a * c;
  if (h < 0.0f) return none;
  const float t = (-b - std::sqrt(h)) / a;
  // This is the hit's place on the axis, scaled so that the far end lies at len2; hits beyond
  // either end are left to the cap spheres.
  const float along = axisOa + t * axisDir;
  return t >= 0.0f && along > 0.0f && along < len2 ? t : none;
}

float capsuleEntry(const WorldShape& s, glm::vec3 origin, glm::vec3 dir) {
  float t = std::min(sphereEntry(s.segmentA, s.radius, origin, dir), sphereEntry(s.segmentB, s.radius, origin, dir));
  if (s.kind == WorldShape::Kind::capsule) t = std::min(t, cylinderEntry(s, origin, dir));
  return t;
}

float boxEntry(const WorldShape& s, glm::vec3 origin, glm::vec3 dir) {
  const glm::vec3 o = s.toBoxSpace(origin);
  const glm::vec3 d{glm::dot(dir, s.axes[0]), glm::dot(dir, s.axes[1]), glm::dot(dir, s.axes[2])};
  float enter = 0.0f;
  float exit = none;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(o[i]) > s.half[i]) return none;
      continue;
    }
    float t0 = (-s.half[i] - o[i]) / d[i];
    float t1 = (s.half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    // The ray is inside only where all three slabs overlap: x from 2 to 4 and y from 5 to 6 leave
    // enter at 5 and exit at 4, a miss.
    if (enter > exit) return none;
  }
  return enter;
}

}  // namespace

std::optional<float> rayEntry(const WorldShape& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance) {
  if (shape.contains(origin)) return std::nullopt;
  const float t = shape.kind == WorldShape::Kind::box ? boxEntry(shape, origin, dir) : capsuleEntry(shape, origin, dir);
  // A miss needs its own test because maxDistance may itself be infinity.
  if (t == none || !(t <= maxDistance)) return std::nullopt;
  return t;
}

}  // namespace eng
