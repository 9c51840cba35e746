#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;

// RGBA8 pixels, rows from the bottom up. Every picture of the game is drawn
// by our own code into one of these, at once or by `paint` the first time
// its pixels are asked for: a run that shows nothing never draws a picture.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  mutable std::vector<std::uint8_t> rgba;  // read them through pixels()
  std::function<void(std::vector<std::uint8_t>& rgba)> paint;
  // A picture of a place instead: the renderer builds the scene this makes,
  // draws it once through that scene's main camera at this size, and keeps
  // the picture.
  std::function<std::unique_ptr<Scene>()> view;

  const std::vector<std::uint8_t>& pixels() const {
    if (rgba.empty() && paint) paint(rgba);
    return rgba;
  }
};

}  // namespace eng
