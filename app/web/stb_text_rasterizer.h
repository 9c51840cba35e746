#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/window/text_rasterizer.h"

// Text drawn with stb_truetype from the DejaVu fonts packed into the page.
class StbTextRasterizer : public TextRasterizer {
 public:
  // Reads both fonts from `folder`; throws std::runtime_error naming a file
  // that is missing or not a font.
  explicit StbTextRasterizer(const std::string& folder);
  StbTextRasterizer(const StbTextRasterizer&) = delete;
  StbTextRasterizer& operator=(const StbTextRasterizer&) = delete;
  ~StbTextRasterizer() override;

  int lineWidth(std::string_view line, int pixelSize, bool bold) override;
  Picture draw(const std::string& lines, int pixelSize, bool bold, eng::Text::Align align) override;

 private:
  struct Face;
  Face& face(bool bold);

  std::vector<Face> faces_;  // regular, bold
};
