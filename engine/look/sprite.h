#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/look/texture.h"

namespace eng {

// A picture for UI images: a texture and the part of it to show (uv min, max).
// A border (texels: left, bottom, right, top) keeps the corners of a panel
// their size however far the picture is stretched.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 border{0.0f};
};

}  // namespace eng
