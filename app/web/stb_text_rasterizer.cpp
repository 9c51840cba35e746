/*
 * Measures text and paints it into RGBA pictures with stb_truetype. Both lineWidth() and draw()
 * read code points one by one and move a fractional pen by the same kerning and advance, so
 * rounding does not pile up along a line. draw() measures every row first to size the picture and
 * then places each row by its alignment; the two pen walks must stay alike, or rows would be
 * misplaced or lose glyphs at the edge.
 */
#include "app/web/stb_text_rasterizer.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

// The next code point of UTF-8 text; a broken byte reads as a replacement mark.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
  // character.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  // A sequence cut off by the end of the text is also broken. Only one byte is skipped, so reading
  // goes on at the very next one and the index always advances.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload, and each further byte adds six bits: C3 A9 gives 3,
  // then 3 * 64 + 0x29 = 0xE9, which is é.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Empty text still counts as one row. A newline at the very end adds none: "a\n" is one row,
  // "a\n\nb" is three.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

struct StbTextRasterizer::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

StbTextRasterizer::StbTextRasterizer(const std::string& folder) {
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    const std::string path = folder + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("font " + path + " not found");
    Face face;
    face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    faces_.push_back(std::move(face));
    // stbtt_fontinfo keeps a pointer into the font's bytes, so it is set up on the face in its
    // final vector. When faces_ grows, moving a face keeps its byte buffer where it was and the
    // pointer stays good.
    Face& f = faces_.back();
    if (!stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0)))
      throw std::runtime_error("font " + path + " is not a TrueType font");
  }
}

StbTextRasterizer::~StbTextRasterizer() = default;

// The index follows the order in which the constructor loads the files.
StbTextRasterizer::Face& StbTextRasterizer::face(bool bold) { return faces_[bold ? 1 : 0]; }

int StbTextRasterizer::lineWidth(std::string_view line, int pixelSize, bool bold) {
  const stbtt_fontinfo& info = face(bold).info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  float width = 0.0f;
  char32_t previous = 0;
  for (std::size_t i = 0; i < line.size();) {
    const char32_t c = nextCodePoint(line, i);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &advance, &bearing);
    // Zero stands for no previous glyph, so the first one gets no kerning.
    if (previous) width += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(previous), static_cast<int>(c)));
    width += scale * static_cast<float>(advance);
    previous = c;
  }
  // Rounded up so that a fraction of a pixel at the end still has a column.
  return static_cast<int>(std::ceil(width));
}

// Each glyph is drawn into one coverage plane at its sub-pixel place; the
// picture is white with that coverage as its alpha, like the window's.
TextRasterizer::Picture StbTextRasterizer::draw(const std::string& lines, int pixelSize, bool bold,
                                                eng::Text::Align align) {
  const stbtt_fontinfo& info = face(bold).info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // The font's descent is negative, so subtracting it adds the part below the baseline.
  const int lineHeight = static_cast<int>(std::ceil(scale * static_cast<float>(ascent - descent + gap)));
  const std::vector<std::string> rows = splitLines(lines);
  int width = 0;
  for (const std::string& row : rows) width = std::max(width, lineWidth(row, pixelSize, bold));
  if (width <= 0) return {};
  Picture picture;
  // One spare column on each side, for ink that reaches past the pen's start or end; `left` below
  // adds the 1 for the left one.
  picture.width = width + 2;
  picture.height = lineHeight * static_cast<int>(rows.size());
  std::vector<unsigned char> coverage(static_cast<std::size_t>(picture.width * picture.height), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int rowWidth = lineWidth(rows[r], pixelSize, bold);
    // With a width of 100 and a row of 60, the pen starts at 0, 40 or 20 for left, right or
    // centre.
    float x = align == eng::Text::Align::left ? 0.0f
              : align == eng::Text::Align::right ? static_cast<float>(width - rowWidth)
                                                 : static_cast<float>(width - rowWidth) * 0.5f;
    const int baseline = static_cast<int>(r) * lineHeight + static_cast<int>(std::round(scale * static_cast<float>(ascent)));
    char32_t previous = 0;
    for (std::size_t i = 0; i < rows[r].size();) {
      const int c = static_cast<int>(nextCodePoint(rows[r], i));
      if (previous) x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(previous), c));
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      // The pen's whole part places the glyph's box and its fraction goes to stb_truetype: x =
      // 12.25 gives column 12 and a shift of 0.25.
      const float shift = x - std::floor(x);
      stbtt_GetCodepointBitmapBoxSubpixel(&info, c, scale, scale, shift, 0.0f, &x0, &y0, &x1, &y1);
      const int left = static_cast<int>(std::floor(x)) + x0 + 1;
      const int top = baseline + y0;
      const int w = x1 - x0, h = y1 - y0;
      // A glyph that does not fit whole is left out rather than clipped, which keeps the writes
      // below inside the plane. A space has an empty box and draws nothing, but still moves the
      // pen.
      if (w > 0 && h > 0 && left >= 0 && top >= 0 && left + w <= picture.width && top + h <= picture.height) {
        std::vector<unsigned char> glyph(static_cast<std::size_t>(w * h));
        stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), w, h, w, scale, scale, shift, 0.0f, c);
        for (int gy = 0; gy < h; ++gy)
          for (int gx = 0; gx < w; ++gx) {
            unsigned char& out = coverage[static_cast<std::size_t>((top + gy) * picture.width + left + gx)];
            // Neighbouring glyphs can overlap, so coverage adds up and stops at 255 instead of
            // wrapping.
            out = static_cast<unsigned char>(std::min(255, out + glyph[static_cast<std::size_t>(gy * w + gx)]));
          }
      }
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
      x += scale * static_cast<float>(advance);
      previous = static_cast<char32_t>(c);
    }
  }
  picture.rgba.resize(coverage.size() * 4, 255);
  for (std::size_t k = 0; k < coverage.size(); ++k) picture.rgba[k * 4 + 3] = coverage[k];
  return picture;
}
