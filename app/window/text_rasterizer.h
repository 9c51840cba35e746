#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

// Turns text into pixels, white on clear, for the text cache. The window
// draws with SDL_ttf, the browser page with stb_truetype; both use DejaVu Sans.
class TextRasterizer {
 public:
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first, width * 4 bytes a row
  };

  virtual ~TextRasterizer() = default;
  // The width in pixels of one line.
  virtual int lineWidth(std::string_view line, int pixelSize, bool bold) = 0;
  // Lines broken at '\n', each placed by `align`; empty when nothing is drawn.
  virtual Picture draw(const std::string& lines, int pixelSize, bool bold, eng::Text::Align align) = 0;
};
