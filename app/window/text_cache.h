#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/window/text_rasterizer.h"
#include "engine/ui/text.h"

// Texts drawn by the rasterizer into GL textures, white on clear so that any colour
// tints them, and kept while they are shown: a counter that changes every
// frame makes a new texture per value and lets the old ones go.
class TextCache {
 public:
  struct Block {
    GLuint texture = 0;
    int width = 0;   // pixels
    int height = 0;  // pixels, top row first in the texture
  };

  explicit TextCache(std::unique_ptr<TextRasterizer> rasterizer) : rasterizer_(std::move(rasterizer)) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // The text in lines no wider than `wrapWidth` pixels (0: break only at
  // line breaks), each line placed by `align`, set smaller where it would
  // not fit `wrapWidth` by `boxHeight` pixels otherwise (see fitText; 0
  // leaves a side open); nullptr for an empty text.
  const Block* block(const std::string& text, int pixelSize, bool bold, int wrapWidth, eng::Text::Align align,
                     int boxHeight = 0);
  // Frees the texts that were not asked for lately.
  void endFrame();

 private:
  struct Entry {
    Block block;
    long long lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, bool, int, int, int>;
  using KeyView = std::tuple<std::string_view, int, bool, int, int, int>;
  // Compares stored keys as views, so a text shown every frame is found
  // without being copied every frame.
  struct KeyLess {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a < b; }
  };

  Block upload(const TextRasterizer::Picture& picture) const;

  std::unique_ptr<TextRasterizer> rasterizer_;
  std::map<Key, Entry, KeyLess> blocks_;
  long long frame_ = 0;
};
