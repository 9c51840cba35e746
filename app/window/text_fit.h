#pragma once

#include <string>

#include "app/window/text_rasterizer.h"

// Lays a UI text out in its box: broken into lines no wider than the box,
// and, where a word is still wider than the box or the lines stand taller
// than it, set smaller until it fits (down to a third of its size), so a
// label never runs out of its box. A single line may stand taller than a
// flat box: it is centred on it.
struct FittedText {
  std::string lines;  // broken at '\n'
  int pixelSize = 0;
};

// `width` and `height` in pixels; 0 leaves that side open.
FittedText fitText(const std::string& text, int pixelSize, bool bold, int width, int height,
                   TextRasterizer& rasterizer);
// The text in lines no wider than `width` pixels (0: broken only at line
// breaks); a word wider than the line stays whole on a line of its own.
std::string wrapText(const std::string& text, int pixelSize, bool bold, int width, TextRasterizer& rasterizer);
