#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// A directional light shining along its object's +z.
class Light : public Behaviour<Light> {
 public:
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  float ambient = 0.35f;
  // The height of the ground the shadows of the first light fall on.
  float shadowHeight = 0.0f;
};

}  // namespace eng
