#include "engine/physics/overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float epsilon = 1e-6f;

float squaredDistanceToBox(glm::vec3 local, glm::vec3 half) {
  const glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
  return glm::dot(outside, outside);
}

bool boxMeetsBox(const WorldShape& a, const WorldShape& b) {
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      // The epsilon keeps near-parallel edge axes from reporting a false gap.
      absR[i][j] = std::abs(r[i][j]) + epsilon;
    }
  const glm::vec3 t = a.toBoxSpace(b.center);
  const glm::vec3& ea = a.half;
  const glm::vec3& eb = b.half;

  for (int i = 0; i < 3; ++i) {
    const float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
    const float dist = t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j];
    if (std::abs(dist) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(dist) > ra + rb) return false;
    }
  }
  return true;
}

// Least squared distance from the segment p + t (q - p), t in [0, 1], to a
// box centred on the origin. Along the segment the distance is a convex
// piecewise quadratic whose pieces change where the segment crosses a face
// plane; each piece is minimised in closed form.
float squaredSegmentBoxDistance(glm::vec3 p, glm::vec3 q, glm::vec3 half) {
  const glm::vec3 d = q - p;
  // Kept sorted; 0 and 1 bound the rest.
  float cuts[8] = {0.0f, 1.0f};
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < epsilon) continue;
    for (float face : {-half[i], half[i]}) {
      const float t = (face - p[i]) / d[i];
      if (!(t > 0.0f && t < 1.0f)) continue;
      int at = count++;
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  float best = std::numeric_limits<float>::max();
  for (int k = 0; k + 1 < count; ++k) {
    const float t0 = cuts[k];
    const float t1 = cuts[k + 1];
    const float mid = (t0 + t1) * 0.5f;
    // f(t) = a t^2 + 2 b t + c over the faces the piece lies outside of.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float v = p[i] + mid * d[i];
      if (std::abs(v) <= half[i]) continue;
      const float offset = p[i] - (v > 0.0f ? half[i] : -half[i]);
      a += d[i] * d[i];
      b += d[i] * offset;
      c += offset * offset;
    }
    const float t = a > 0.0f ? std::clamp(-b / a, t0, t1) : t0;
    best = std::min(best, std::max(0.0f, a * t * t + 2.0f * b * t + c));
  }
  return best;
}

bool capsuleMeetsBox(const WorldShape& capsule, const WorldShape& box) {
  const glm::vec3 p = box.toBoxSpace(capsule.segmentA);
  const glm::vec3 q = box.toBoxSpace(capsule.segmentB);
  return squaredSegmentBoxDistance(p, q, box.half) <= capsule.radius * capsule.radius;
}

}  // namespace

float squaredSegmentDistance(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
  const glm::vec3 d1 = q1 - p1;
  const glm::vec3 d2 = q2 - p2;
  const glm::vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= epsilon && e <= epsilon) {
    // Both are points.
  } else if (a <= epsilon) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= epsilon) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments: any s works, the clamp of t below finishes the job.
      s = denom > epsilon * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(gap, gap);
}

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
  using Kind = WorldShape::Kind;
  if (a.kind == Kind::box && b.kind == Kind::box) return boxMeetsBox(a, b);
  if (a.kind == Kind::box) return shapesOverlap(b, a);
  if (b.kind == Kind::box) {
    if (a.kind == Kind::sphere) return squaredDistanceToBox(b.toBoxSpace(a.center), b.half) <= a.radius * a.radius;
    return capsuleMeetsBox(a, b);
  }
  const float reach = a.radius + b.radius;
  return squaredSegmentDistance(a.segmentA, a.segmentB, b.segmentA, b.segmentB) <= reach * reach;
}

}  // namespace eng
