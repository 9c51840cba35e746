#include "scenes/arena_body.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace body {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far either side of a joint the two bones share the skin.
constexpr float kLimbBlend = 0.07f;

float rounded(float c, float squareness) { return std::copysign(std::pow(std::abs(c), 2.0f / squareness), c); }

// Area-weighted face normals, shared by vertices in the same place so the
// seam where a loft closes does not show.
void smoothNormals(eng::Mesh& m) {
  std::vector<glm::vec3> sum(m.positions.size(), glm::vec3{0.0f});
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    // Wound clockwise seen from outside, in a left-handed world.
    const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    for (std::uint32_t v : {a, b, c}) sum[v] += n;
  }
  // Vertices sorted by place (its coordinates in tenths of a millimetre, two
  // in the first word and the third above the vertex in the second), then by
  // vertex, so each place's sums are added in vertex order.
  auto tenths = [](float c) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<int>(std::lround(c * 1e4f))));
  };
  std::vector<std::pair<std::uint64_t, std::uint64_t>> byPlace;
  byPlace.reserve(m.positions.size());
  for (std::uint32_t i = 0; i < m.positions.size(); ++i) {
    const glm::vec3 p = m.positions[i];
    byPlace.emplace_back(tenths(p.x) << 32 | tenths(p.y), tenths(p.z) << 32 | i);
  }
  std::sort(byPlace.begin(), byPlace.end());
  auto samePlace = [](const auto& a, const auto& b) { return a.first == b.first && a.second >> 32 == b.second >> 32; };
  m.normals.resize(m.positions.size());
  for (std::size_t first = 0; first < byPlace.size();) {
    std::size_t end = first;
    glm::vec3 n(0.0f);
    while (end < byPlace.size() && samePlace(byPlace[end], byPlace[first]))
      n += sum[static_cast<std::uint32_t>(byPlace[end++].second)];
    const glm::vec3 normal = glm::length(n) > 1e-12f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
    for (; first < end; ++first) m.normals[static_cast<std::uint32_t>(byPlace[first].second)] = normal;
  }
}

// Rings closing a rounded end: from the ring at `y` with radius `r` to a
// point `r` past it (`dir` +1 up, -1 down).
std::vector<Ring> cap(float y, float r, float dir, int steps) {
  std::vector<Ring> out;
  for (int i = 1; i <= steps; ++i) {
    const float a = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({y + dir * r * std::sin(a), r * std::cos(a), r * std::cos(a)});
  }
  return out;
}

}  // namespace

eng::Mesh loft(std::string name, const std::vector<Ring>& rings, int segments, float squareness) {
  eng::Mesh m;
  m.name = std::move(name);
  const auto count = static_cast<int>(rings.size());
  // Every ring has the same rounded outline, only scaled: work it out once.
  std::vector<glm::vec2> outline;
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    outline.emplace_back(rounded(std::cos(a), squareness), rounded(std::sin(a), squareness));
  }
  m.positions.reserve(rings.size() * outline.size());
  m.uvs.reserve(rings.size() * outline.size());
  m.indices.reserve(rings.size() * static_cast<std::size_t>(segments) * 6);
  for (int r = 0; r < count; ++r) {
    const Ring& ring = rings[static_cast<std::size_t>(r)];
    for (int s = 0; s <= segments; ++s) {
      const glm::vec2 o = outline[static_cast<std::size_t>(s)];
      m.positions.emplace_back(ring.halfWidth * o.x, ring.y, ring.forward + ring.halfDepth * o.y);
      m.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                         static_cast<float>(r) / static_cast<float>(std::max(count - 1, 1)));
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(count); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
      for (std::uint32_t i : {a, c, b, b, c, d}) m.indices.push_back(i);
    }
  smoothNormals(m);
  return m;
}

void bendAt(eng::Mesh& mesh, float jointY, float blend, bool targetBelow) {
  mesh.bend.resize(mesh.positions.size());
  const float sign = targetBelow ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    mesh.bend[i] = std::clamp(0.5f + sign * (jointY - mesh.positions[i].y) / (2.0f * blend), 0.0f, 1.0f);
}

eng::Mesh limb(std::string name, const LimbShape& shape, bool bendBelow) {
  const float l = shape.length;
  std::vector<Ring> rings = cap(-l, shape.bottom, -1.0f, 3);
  std::reverse(rings.begin(), rings.end());
  // Muscle swells a third of the way down and tapers to the next joint.
  // Rings stand at the ends of the stretch each joint bends over, so the
  // skin bends the same from either side.
  auto radius = [&](float t) {  // t is 0 at the bottom joint, 1 at the top
    return t < 0.67f ? glm::mix(shape.bottom, shape.widest, std::sin(t / 0.67f * kPi * 0.5f))
                     : glm::mix(shape.widest, shape.top, (t - 0.67f) / 0.33f);
  };
  const float b = std::min(kLimbBlend, l * 0.3f);
  for (float y : {-l, -l + b * 0.5f, -l + b, -l * 0.67f, -l * 0.33f, -b, -b * 0.5f, 0.0f}) {
    const float r = radius((y + l) / l);
    rings.push_back({y, r, r});
  }
  const std::vector<Ring> top = cap(0.0f, shape.top, 1.0f, 3);
  rings.insert(rings.end(), top.begin(), top.end());
  eng::Mesh m = loft(std::move(name), rings, 10, 2.0f);
  // The lower end follows the next bone down; the upper one the bone above.
  if (bendBelow) bendAt(m, -l, b, true);
  else bendAt(m, 0.0f, b, false);
  return m;
}

std::vector<Ring> trunk(float girth, float from, float to) {
  // Height, half width, half depth, forward: crotch, hips, waist, chest,
  // shoulders, neck.
  static const std::vector<Ring> outline{
      {-0.16f, 0.07f, 0.06f, 0.0f},   {-0.12f, 0.15f, 0.1f, -0.005f}, {-0.02f, 0.185f, 0.12f, -0.01f},
      {0.1f, 0.165f, 0.105f, 0.0f},   {0.2f, 0.155f, 0.1f, 0.005f},   {0.32f, 0.175f, 0.115f, 0.012f},
      {0.44f, 0.2f, 0.125f, 0.015f},  {0.54f, 0.215f, 0.115f, 0.01f}, {0.6f, 0.2f, 0.095f, 0.0f},
      {0.64f, 0.13f, 0.07f, 0.0f},    {0.67f, 0.06f, 0.055f, 0.0f},  {0.76f, 0.055f, 0.05f, 0.0f}};
  std::vector<Ring> out;
  for (const Ring& r : outline) {
    if (r.y < from - 1e-4f || r.y > to + 1e-4f) continue;
    // The neck keeps its size whatever the build.
    const float g = r.y > 0.62f ? 1.0f : girth;
    out.push_back({r.y, r.halfWidth * g, r.halfDepth * g, r.forward * g});
  }
  return out;
}

std::shared_ptr<const eng::Mesh> sphere(const std::string& name, int bands, float radius, int segments) {
  return madeOnce(key("Sphere", name, bands, radius, segments), [&] {
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
      const float phi = -0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(bands);
      rings.push_back({radius * std::sin(phi), radius * std::cos(phi), radius * std::cos(phi)});
    }
    return loft(name, rings, segments, 2.0f);
  });
}

void place(eng::Mesh& mesh, glm::vec3 offset, glm::vec3 scale) {
  for (glm::vec3& p : mesh.positions) p = p * scale + offset;
  for (glm::vec3& n : mesh.normals) n = glm::normalize(n / scale);
}

void paint(eng::Mesh& mesh, glm::vec4 color) { mesh.colors.assign(mesh.positions.size(), color); }

std::shared_ptr<const eng::Mesh> join(std::string name, std::vector<eng::Mesh> parts) {
  std::vector<std::pair<std::shared_ptr<const eng::Mesh>, glm::mat4>> placed;
  for (eng::Mesh& p : parts) placed.emplace_back(std::make_shared<const eng::Mesh>(std::move(p)), glm::mat4{1.0f});
  return eng::combineMeshes(std::move(name), placed);
}

std::shared_ptr<const eng::Mesh> madeOnce(std::string key, const std::function<eng::Mesh()>& make) {
  static std::unordered_map<std::string, std::shared_ptr<const eng::Mesh>> made;
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(std::move(key), std::make_shared<const eng::Mesh>(make())).first;
  return found->second;
}

}  // namespace body
