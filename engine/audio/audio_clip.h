#pragma once

#include <string>

namespace eng {

// A sound by name; the audio backend knows how it sounds.
struct AudioClip {
  std::string name;
};

}  // namespace eng
