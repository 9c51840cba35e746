#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// Text standing in the 3D world, facing the camera, centred on its object.
class TextMesh : public Behaviour<TextMesh> {
 public:
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 0.1f;  // world height of one line
  void describe(nlohmann::json& out) const override;
};

}  // namespace eng
