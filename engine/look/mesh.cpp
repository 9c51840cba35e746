/*
 * Builds the primitive meshes, measures bounding spheres and joins placed meshes into one. Flat
 * faces come from addQuad and round shapes from lathe, which turns a profile about the y axis;
 * both append a position, a normal and a uv together, so the three arrays stay equally long.
 * primitiveMesh builds its meshes once, on the first call, and shares them from then on.
 * combineMeshes makes a new mesh each time and needs a normal and a uv for each position of its
 * parts.
 */
#include "engine/look/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/portable_math.h"

namespace eng {

// The longest of the transformed axes scales the radius, so the sphere still covers the mesh under
// uneven scale without shear: scale (1, 3, 2) turns radius 0.5 into 1.5.
BoundingSphere BoundingSphere::placed(const glm::mat4& model) const {
  const float stretch = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
  return {glm::vec3(model * glm::vec4(center, 1.0f)), radius * stretch};
}

// The centre is the middle of the axis-aligned box, which need not give the smallest sphere. The
// cube gives centre 0 and a radius of about 0.866, the distance to its corners.
BoundingSphere boundingSphere(const Mesh& mesh) {
  if (mesh.positions.empty()) return {};
  glm::vec3 low = mesh.positions.front();
  glm::vec3 high = low;
  for (glm::vec3 p : mesh.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  BoundingSphere s{(low + high) * 0.5f, 0.0f};
  float farthest = 0.0f;
  // Squared distances are enough to find the farthest vertex, which leaves a single square root
  // for the end.
  for (glm::vec3 p : mesh.positions) farthest = std::max(farthest, glm::dot(p - s.center, p - s.center));
  s.radius = std::sqrt(farthest);
  return s;
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The face looks along u x v and winds counter-clockwise seen from that side, so swapping u and v
// turns it round. They must not be parallel or zero, or the normal has no direction. Corners are
// not shared between quads, which keeps the cube's edges hard: 24 vertices for 6 faces.
void addQuad(Mesh& m, glm::vec3 origin, glm::vec3 u, glm::vec3 v) {
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  const glm::vec3 n = glm::normalize(glm::cross(u, v));
  const std::array<glm::vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  for (glm::vec2 c : corners) {
    m.positions.push_back(origin + u * c.x + v * c.y);
    m.normals.push_back(n);
    m.uvs.push_back(c);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

Mesh cube() {
  Mesh m;
  m.name = "Cube";
  const float h = 0.5f;
  addQuad(m, {-h, -h, h}, {2 * h, 0, 0}, {0, 2 * h, 0});    // +z
  addQuad(m, {h, -h, -h}, {-2 * h, 0, 0}, {0, 2 * h, 0});   // -z
  addQuad(m, {h, -h, h}, {0, 0, -2 * h}, {0, 2 * h, 0});    // +x
  addQuad(m, {-h, -h, -h}, {0, 0, 2 * h}, {0, 2 * h, 0});   // -x
  addQuad(m, {-h, h, h}, {2 * h, 0, 0}, {0, 0, -2 * h});    // +y
  addQuad(m, {-h, -h, -h}, {2 * h, 0, 0}, {0, 0, 2 * h});   // -y
  return m;
}

// A surface of revolution about y: radius and height per ring, from bottom to top.
Mesh lathe(std::string name, const std::vector<glm::vec2>& profile, int segments) {
  // The profile needs at least two rings, as the uv's height divides by rings - 1.
  Mesh m;
  m.name = std::move(name);
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r) {
    // The slope at a ring is taken between its neighbours; the first and last ring stand in for
    // the neighbour they lack.
    const glm::vec2 prev = profile[static_cast<std::size_t>(std::max(r - 1, 0))];
    const glm::vec2 next = profile[static_cast<std::size_t>(std::min(r + 1, rings - 1))];
    const glm::vec2 tangent = next - prev;
    // The first column is repeated at the end, so that u can reach 1 at the seam instead of
    // running back to 0: 20 segments take 21 vertices a ring.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 dir(eng::cos(a), 0.0f, eng::sin(a));
      const glm::vec2 p = profile[static_cast<std::size_t>(r)];
      m.positions.push_back(dir * p.x + glm::vec3(0, p.y, 0));
      // This is the profile's tangent turned a right angle outward: a wall going straight up,
      // tangent (0, 2), gives dir * 2. Where the neighbours coincide there is no slope, and the
      // normal points up or down by the sign of the height.
      glm::vec3 n = dir * tangent.y - glm::vec3(0, tangent.x, 0);
      m.normals.push_back(glm::length(n) > 1e-6f ? glm::normalize(n) : glm::vec3(0, p.y > 0 ? 1 : -1, 0));
      m.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                         static_cast<float>(r) / static_cast<float>(rings - 1));
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // a and b lie on the lower ring, c and d above them. The angle runs from +x towards +z, so
      // a, c, b is the order that faces outward, as addQuad's faces do.
      const std::uint32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
      for (std::uint32_t i : {a, c, b, b, c, d}) m.indices.push_back(i);
    }
  }
  return m;
}

// Both ends are included, so there are steps + 1 points. Angle 0 is the widest ring and pi / 2 the
// top; going upward gives the order lathe expects.
std::vector<glm::vec2> arc(float radius, float centreY, float from, float to, int steps) {
  std::vector<glm::vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    points.emplace_back(radius * eng::cos(t), centreY + radius * eng::sin(t));
  }
  return points;
}

Mesh sphere() { return lathe("Sphere", arc(0.5f, 0.0f, -kPi / 2, kPi / 2, 12), 20); }

Mesh capsule() {
  std::vector<glm::vec2> profile = arc(0.5f, -0.5f, -kPi / 2, 0.0f, 6);
  std::vector<glm::vec2> top = arc(0.5f, 0.5f, 0.0f, kPi / 2, 6);
  // The lower arc ends at y -0.5 and the upper starts at 0.5 with the same radius, so lathe joins
  // them with the straight wall.
  profile.insert(profile.end(), top.begin(), top.end());
  return lathe("Capsule", profile, 20);
}

Mesh cylinder() { return lathe("Cylinder", {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}}, 20); }

Mesh plane() {
  Mesh m;
  m.name = "Plane";
  addQuad(m, {-5, 0, 5}, {10, 0, 0}, {0, 0, -10});
  return m;
}

Mesh quad() {
  Mesh m;
  m.name = "Quad";
  // u runs towards -x, so the face looks along -z, towards a camera that looks along +z.
  addQuad(m, {0.5f, -0.5f, 0}, {-1, 0, 0}, {0, 1, 0});
  return m;
}

std::shared_ptr<const Mesh> make(Primitive kind) {
  switch (kind) {
    case Primitive::cube: return std::make_shared<const Mesh>(cube());
    case Primitive::sphere: return std::make_shared<const Mesh>(sphere());
    case Primitive::capsule: return std::make_shared<const Mesh>(capsule());
    case Primitive::cylinder: return std::make_shared<const Mesh>(cylinder());
    case Primitive::plane: return std::make_shared<const Mesh>(plane());
    case Primitive::quad: return std::make_shared<const Mesh>(quad());
  }
  return std::make_shared<const Mesh>(cube());
}

}  // namespace

std::shared_ptr<const Mesh> primitiveMesh(Primitive kind) {
  // The enumeration's value is the index below, so the order here must follow it.
  static const std::array<std::shared_ptr<const Mesh>, 6> meshes{
      make(Primitive::cube), make(Primitive::sphere), make(Primitive::capsule),
      make(Primitive::cylinder), make(Primitive::plane), make(Primitive::quad)};
  return meshes[static_cast<std::size_t>(kind)];
}

std::shared_ptr<const Mesh> combineMeshes(std::string name,
                                          const std::vector<std::pair<std::shared_ptr<const Mesh>, glm::mat4>>& parts) {
  auto out = std::make_shared<Mesh>();
  out->name = std::move(name);
  // Colours and bends are kept when any part has them; the others get white and none.
  const bool colored = std::any_of(parts.begin(), parts.end(), [](const auto& p) { return !p.first->colors.empty(); });
  const bool bent = std::any_of(parts.begin(), parts.end(), [](const auto& p) { return !p.first->bend.empty(); });
  std::size_t vertices = 0, indices = 0;
  for (const auto& part : parts) {
    vertices += part.first->positions.size();
    indices += part.first->indices.size();
  }
  out->positions.reserve(vertices);
  out->normals.reserve(vertices);
  out->uvs.reserve(vertices);
  if (colored) out->colors.reserve(vertices);
  if (bent) out->bend.reserve(vertices);
  out->indices.reserve(indices);
  for (const auto& [mesh, place] : parts) {
    // Taken before this part's vertices are added: after a first part of 24 vertices, the second's
    // index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(out->positions.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. The
    // placement must be invertible, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(place)));
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
      out->positions.push_back(glm::vec3(place * glm::vec4(mesh->positions[i], 1.0f)));
      out->normals.push_back(glm::normalize(normalMatrix * mesh->normals[i]));
      out->uvs.push_back(mesh->uvs[i]);
      if (colored) out->colors.push_back(i < mesh->colors.size() ? mesh->colors[i] : glm::vec4(1.0f));
      if (bent) out->bend.push_back(i < mesh->bend.size() ? mesh->bend[i] : 0.0f);
    }
    for (std::uint32_t i : mesh->indices) out->indices.push_back(base + i);
  }
  return out;
}

}  // namespace eng
