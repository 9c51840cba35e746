#include "app/window/text_cache.h"

#include <algorithm>
#include <sstream>

namespace {
constexpr long long kKeepFrames = 90;
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, entry] : blocks_) glDeleteTextures(1, &entry.block.texture);
}

std::string TextCache::wrap(const std::string& text, int pixelSize, bool bold, int width) const {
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
      // A word wider than the line stays whole on a line of its own.
      if (rasterizer_->lineWidth(longer, pixelSize, bold) > width && !line.empty()) {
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

TextCache::Block TextCache::upload(const TextRasterizer::Picture& picture) const {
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
                                         eng::Text::Align align) {
  if (text.find_first_not_of(" \n\t") == std::string::npos) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 256);
  const KeyView key{text, pixelSize, bold, std::max(wrapWidth, 0), static_cast<int>(align)};
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    Entry entry{upload(rasterizer_->draw(wrap(text, pixelSize, bold, wrapWidth), pixelSize, bold, align))};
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
