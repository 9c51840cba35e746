/*
 * Breaks text into lines and shrinks it to fit a box. fitText wraps at the wanted size, tests the
 * result with fits, and repeats at smaller sizes until it fits or the lower limit is reached.
 */
#include "app/window/text_fit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// DejaVu Sans sets its lines 1.164 of the pixel size apart.
constexpr float kLineSkip = 1.164f;

bool fits(const std::string& lines, int pixelSize, bool bold, int width, int height, TextRasterizer& rasterizer) {
  std::istringstream in(lines);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    ++count;
    if (width > 0 && rasterizer.lineWidth(line, pixelSize, bold) > width) return false;
  }
  // Three lines at 20 px need 3 * 1.164 * 20 = 69.84, so a height of 70 holds them.
  return height <= 0 || count <= 1 || static_cast<float>(count) * kLineSkip * static_cast<float>(pixelSize) <= height;
}

}  // namespace

std::string wrapText(const std::string& text, int pixelSize, bool bold, int width, TextRasterizer& rasterizer) {
  if (width <= 0) return text;
  std::string out;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool firstParagraph = true;
  while (std::getline(paragraphs, paragraph)) {
    if (!firstParagraph) out += '\n';
    firstParagraph = false;
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // Without the empty check, a word wider than the box would put a blank line before itself.
      if (rasterizer.lineWidth(longer, pixelSize, bold) > width && !line.empty()) {
        out += line + '\n';
        line = word;
      } else {
        line = longer;
      }
    }
    out += line;
  }
  return out;
}

FittedText fitText(const std::string& text, int pixelSize, bool bold, int width, int height,
                   TextRasterizer& rasterizer) {
  const int smallest = std::max(4, pixelSize / 3);
  FittedText out{wrapText(text, pixelSize, bold, width, rasterizer), pixelSize};
  while (out.pixelSize > smallest && !fits(out.lines, out.pixelSize, bold, width, height, rasterizer)) {
    // Integer division always takes off at least one pixel, so the loop ends: 20, 18, 16 and on
    // down to 6.
    out.pixelSize = std::max(smallest, out.pixelSize * 9 / 10);
    // Wraps the original text again, since smaller letters may need fewer breaks.
    out.lines = wrapText(text, out.pixelSize, bold, width, rasterizer);
  }
  return out;
}
