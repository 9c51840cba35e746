#pragma once

#include <glm/glm.hpp>

#include "engine/input/touch.h"

namespace eng {

// One raw event as a front-end feeds it to Input, kept so that a run can be
// recorded and fed again event for event.
struct InputEvent {
  enum class Kind { down, move, up, cancel, key, screenSize };

  Kind kind = Kind::down;
  int finger = 0;            // down, move, up, cancel
  glm::vec2 position{0.0f};  // down, move, up
  Key key = Key::Escape;     // key
  glm::ivec2 size{0};        // screenSize, in pixels

  bool operator==(const InputEvent&) const = default;
};

}  // namespace eng
