#pragma once

#include <glm/glm.hpp>

namespace eng {

class Collider;

// The nearest collider a line test met. The collider pointer is for use at
// once; keep an eng::Ref to it to hold on across frames.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

}  // namespace eng
