/*
 * Measures and draws text with SDL_ttf. The constructor starts the library and locates both font
 * files; font() then opens each size and weight on first use and keeps it for lineWidth() and
 * draw().
 */
#include "app/window/ttf_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// Desktop systems keep the font in the system folder; a phone build ships it
// with the game, where SDL finds it by bare name among the app's assets.
std::vector<std::string> fontFolders() {
  std::vector<std::string> folders;
  if (const char* own = std::getenv("SWIPEBRAWL_FONT_DIR")) folders.emplace_back(own);
  folders.emplace_back("/usr/share/fonts/truetype/dejavu");
  // SDL allocates this string, so it is given back with SDL_free; a null result just leaves the
  // folder out.
  if (char* base = SDL_GetBasePath()) {
    folders.emplace_back(std::string(base) + "fonts");
    SDL_free(base);
  }
  return folders;
}

std::string findFont(const std::string& file) {
  for (const std::string& folder : fontFolders()) {
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    // With an error code, a folder that cannot be read counts as a miss and does not throw.
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path.string();
  }
  // Opened only to see whether it exists; the bare name is returned for SDL_ttf to open later.
  if (SDL_RWops* asset = SDL_RWFromFile(file.c_str(), "rb")) {
    SDL_RWclose(asset);
    return file;
  }
  std::string looked;
  for (const std::string& folder : fontFolders()) looked += " " + folder;
  throw std::runtime_error("font " + file + " not found in" + looked + " (install fonts-dejavu-core)");
}

int ttfAlign(eng::Text::Align align) {
  switch (align) {
    case eng::Text::Align::left: return TTF_WRAPPED_ALIGN_LEFT;
    case eng::Text::Align::center: return TTF_WRAPPED_ALIGN_CENTER;
    case eng::Text::Align::right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

void TtfTextRasterizer::FontClose::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

TtfTextRasterizer::TtfTextRasterizer() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
  regularFile_ = findFont("DejaVuSans.ttf");
  boldFile_ = findFont("DejaVuSans-Bold.ttf");
}

TtfTextRasterizer::~TtfTextRasterizer() {
  // The fonts must close while SDL_ttf is still running; left to the member's own destructor, they
  // would close after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* TtfTextRasterizer::font(int pixelSize, bool bold) {
  // Creates an empty slot on first use. If opening fails, the slot stays empty and the next call
  // tries again.
  auto& slot = fonts_[{pixelSize, bold}];
  if (!slot) {
    slot.reset(TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize));
    if (!slot) throw std::runtime_error(std::string("font does not open: ") + TTF_GetError());
  }
  return slot.get();
}

int TtfTextRasterizer::lineWidth(std::string_view line, int pixelSize, bool bold) {
  int w = 0, h = 0;
  // A string_view need not end in a zero byte, so it is copied into a string first.
  TTF_SizeUTF8(font(pixelSize, bold), std::string(line).c_str(), &w, &h);
  return w;
}

TextRasterizer::Picture TtfTextRasterizer::draw(const std::string& lines, int pixelSize, bool bold,
                                               eng::Text::Align align) {
  TTF_Font* f = font(pixelSize, bold);
  // The alignment is stored in the font, which is shared between draws, so it is set each time.
  TTF_SetFontWrappedAlign(f, ttfAlign(align));
  // The wrap width of 0 breaks only at '\n', keeping the line breaks already chosen.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!drawn) return {};
  // RGBA32 means the bytes R, G, B, A in memory on any machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return {};
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  // A surface row may be padded beyond width * 4 bytes, so the rows are copied one by one to pack
  // them tightly.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y * rgba->pitch), rowBytes);
  SDL_FreeSurface(rgba);
  return picture;
}
