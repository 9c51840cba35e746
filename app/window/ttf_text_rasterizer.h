#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/window/text_rasterizer.h"

typedef struct _TTF_Font TTF_Font;

// Text drawn by SDL_ttf from the system's DejaVu fonts (or the app's own
// copies on a phone).
class TtfTextRasterizer : public TextRasterizer {
 public:
  // Finds DejaVu Sans; throws std::runtime_error naming the places looked in.
  TtfTextRasterizer();
  TtfTextRasterizer(const TtfTextRasterizer&) = delete;
  TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;
  ~TtfTextRasterizer() override;

  int lineWidth(std::string_view line, int pixelSize, bool bold) override;
  Picture draw(const std::string& lines, int pixelSize, bool bold, eng::Text::Align align) override;

 private:
  struct FontClose {
    void operator()(TTF_Font* font) const;
  };
  TTF_Font* font(int pixelSize, bool bold);

  std::string regularFile_;
  std::string boldFile_;
  std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontClose>> fonts_;
};
