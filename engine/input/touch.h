#pragma once

#include <glm/glm.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in pixels with the origin at the bottom left and
// y up: a finger moving up has a positive delta y.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
};

enum class Key { Escape, R, C };

}  // namespace eng
