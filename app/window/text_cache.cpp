/*
 * Keeps rendered texts as GL textures between frames. block() looks a text up by its content and
 * layout settings, and on a miss fits, draws and uploads it; endFrame() advances the frame counter
 * and deletes textures unused for kKeepFrames frames.
 */
#include "app/window/text_cache.h"

#include <algorithm>

#include "app/window/text_fit.h"

namespace {
constexpr long long kKeepFrames = 90;
}  // namespace

TextCache::~TextCache() {
  // Needs the GL context still current, so the cache has to go before the window.
  for (auto& [key, entry] : blocks_) glDeleteTextures(1, &entry.block.texture);
}

TextCache::Block TextCache::upload(const TextRasterizer::Picture& picture) const {
  // The zero texture is cached too, so a text that draws nothing is not rendered again on each
  // call; block() returns nullptr for it.
  if (picture.width <= 0 || picture.height <= 0) return {};
  Block b;
  b.width = picture.width;
  b.height = picture.height;
  glGenTextures(1, &b.texture);
  glBindTexture(GL_TEXTURE_2D, b.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b.width, b.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return b;
}

const TextCache::Block* TextCache::block(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                         eng::Text::Align align, int boxHeight) {
  if (text.find_first_not_of(" \n\t") == std::string::npos) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 256);
  const KeyView key{text, pixelSize, bold, std::max(wrapWidth, 0), static_cast<int>(align), std::max(boxHeight, 0)};
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    const FittedText fitted = fitText(text, pixelSize, bold, wrapWidth, boxHeight, *rasterizer_);
    Entry entry{upload(rasterizer_->draw(fitted.lines, fitted.pixelSize, bold, align))};
    // The lookup key only views the caller's text; the stored Key owns a copy.
    it = blocks_.emplace(Key(key), entry).first;
  }
  it->second.lastUsed = frame_;
  // Map entries do not move, so the pointer holds until endFrame() drops the entry.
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
