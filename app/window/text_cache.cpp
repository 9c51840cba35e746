#include "app/window/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr long long kKeepFrames = 90;

// Desktop systems keep the font in the system folder; a phone build ships it
// with the game, where SDL finds it by bare name among the app's assets.
std::vector<std::string> fontFolders() {
  std::vector<std::string> folders;
  if (const char* own = std::getenv("SWIPEBRAWL_FONT_DIR")) folders.emplace_back(own);
  folders.emplace_back("/usr/share/fonts/truetype/dejavu");
  if (char* base = SDL_GetBasePath()) {
    folders.emplace_back(std::string(base) + "fonts");
    SDL_free(base);
  }
  return folders;
}

std::string findFont(const std::string& file) {
  for (const std::string& folder : fontFolders()) {
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path.string();
  }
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

void TextCache::FontClose::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

TextCache::TextCache() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
  regularFile_ = findFont("DejaVuSans.ttf");
  boldFile_ = findFont("DejaVuSans-Bold.ttf");
}

TextCache::~TextCache() {
  for (auto& [key, entry] : blocks_) glDeleteTextures(1, &entry.block.texture);
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  auto& slot = fonts_[{pixelSize, bold}];
  if (!slot) {
    slot.reset(TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize));
    if (!slot) throw std::runtime_error(std::string("font does not open: ") + TTF_GetError());
  }
  return slot.get();
}

std::string TextCache::wrap(TTF_Font* f, const std::string& text, int width) const {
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
      int w = 0, h = 0;
      TTF_SizeUTF8(f, longer.c_str(), &w, &h);
      // A word wider than the line stays whole on a line of its own.
      if (w > width && !line.empty()) {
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

TextCache::Block TextCache::render(TTF_Font* f, const std::string& text, eng::Text::Align align) const {
  TTF_SetFontWrappedAlign(f, ttfAlign(align));
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!drawn) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return {};
  Block b;
  b.width = rgba->w;
  b.height = rgba->h;
  glGenTextures(1, &b.texture);
  glBindTexture(GL_TEXTURE_2D, b.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b.width, b.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SDL_FreeSurface(rgba);
  return b;
}

const TextCache::Block* TextCache::block(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                         eng::Text::Align align) {
  if (text.find_first_not_of(" \n\t") == std::string::npos) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 256);
  const KeyView key{text, pixelSize, bold, std::max(wrapWidth, 0), static_cast<int>(align)};
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    TTF_Font* f = font(pixelSize, bold);
    Entry entry{render(f, wrap(f, text, wrapWidth), align)};
    it = blocks_.emplace(Key(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.block.texture ? &it->second.block : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  std::erase_if(blocks_, [this](const auto& item) {
    if (frame_ - item.second.lastUsed < kKeepFrames) return false;
    glDeleteTextures(1, &item.second.block.texture);
    return true;
  });
}
