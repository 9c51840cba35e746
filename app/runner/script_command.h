#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/input/touch.h"

// One line of a run script, due at `time` seconds of loop time.
struct ScriptCommand {
  enum class Kind { tap, swipe, down, move, up, key, click, press, load, state };

  double time = 0.0;
  Kind kind = Kind::state;
  int line = 0;
  int finger = 0;        // down, move, up
  glm::vec2 at{0.0f};    // tap, down, move, up; where a swipe starts
  glm::vec2 to{0.0f};    // where a swipe ends
  double seconds = 0.0;  // how long a swipe lasts
  eng::Key key = eng::Key::Escape;
  std::string name;      // the object to click, the method to press, the scene to load
  std::string argument;  // press: the argument the button passes, empty for none
  std::string text;      // the command as written, without its time
};
