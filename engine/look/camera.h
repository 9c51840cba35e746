#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// A perspective camera looking along its object's +z. The main camera is the
// first active one on an object tagged "MainCamera".
class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 200.0f;
  glm::vec4 backgroundColor{0.2f, 0.25f, 0.3f, 1.0f};

  static Camera* main();
};

}  // namespace eng
