#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

// Triangle geometry: positions, normals and texture coordinates per vertex,
// and optionally a colour per vertex (multiplied into the material's; white
// when absent) and how far each vertex follows the joint its object bends
// toward (see MeshBend; 0 when absent, so the mesh stays rigid).
struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  std::vector<glm::vec4> colors;
  std::vector<float> bend;
};

// A sphere holding every vertex: what a renderer tests against the camera's
// view before it draws the mesh.
struct BoundingSphere {
  glm::vec3 center{0.0f};
  float radius = 0.0f;

  // The sphere around the mesh once `model` places it in the world; a scaled
  // object's sphere grows by its largest scale.
  BoundingSphere placed(const glm::mat4& model) const;
};

// Centred on the box around the vertices, so long thin parts get a tight sphere.
BoundingSphere boundingSphere(const Mesh& mesh);

enum class Primitive { cube, sphere, capsule, cylinder, plane, quad };

// Shared unit-sized primitives (cube and sphere of size 1, capsule of height 2
// and radius 0.5, cylinder of height 2, plane 10x10 on y = 0, quad 1x1 facing -z).
std::shared_ptr<const Mesh> primitiveMesh(Primitive kind);
// One mesh made of placed parts, for props such as weapons.
std::shared_ptr<const Mesh> combineMeshes(std::string name,
                                          const std::vector<std::pair<std::shared_ptr<const Mesh>, glm::mat4>>& parts);

}  // namespace eng
