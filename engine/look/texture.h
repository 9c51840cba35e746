#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGBA8 pixels, rows from the bottom up. Every picture of the game is drawn
// by our own code into one of these.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace eng
