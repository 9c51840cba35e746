#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/look/texture.h"

namespace eng {

// How a mesh is drawn. The shader is known by name; names that start with
// "Transparent/" blend by the colour's alpha, the rest are opaque. "Additive"
// in the name adds the colour to what is behind; "Unlit" ignores the lights.
struct Material {
  std::string name;
  std::string shader = "Standard";
  glm::vec4 color{1.0f};
  std::shared_ptr<const Texture> mainTexture;
  // How many times the texture repeats across the mesh, per axis: a long wall
  // keeps its bricks brick-sized.
  glm::vec2 textureScale{1.0f};
  // Solid things that stand on the ground (fighters, large props) throw a
  // shadow on it.
  bool castsShadow = false;

  bool transparent() const { return shader.rfind("Transparent/", 0) == 0; }
  bool additive() const { return shader.find("Additive") != std::string::npos; }
  bool unlit() const { return shader.find("Unlit") != std::string::npos; }
};

}  // namespace eng
