#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/look/texture.h"

// The GL copies of the game's textures, uploaded the first time each one is
// drawn. An entry keeps its texture alive, so a pointer is never reused for
// another picture; entries that nothing else holds any more are dropped.
class GpuTextureCache {
 public:
  GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;
  ~GpuTextureCache();

  // The GL texture for `texture`; a plain white one for none or an empty one.
  GLuint get(const std::shared_ptr<const eng::Texture>& texture);
  // Pictures of places asked for since the last call, still to be drawn; until
  // then they show as clear.
  std::vector<std::shared_ptr<const eng::Texture>> takeViews();
  // Keeps the drawn picture of `texture`: RGBA rows of its size, bottom first.
  void keep(const std::shared_ptr<const eng::Texture>& texture, const std::vector<std::uint8_t>& rgba);
  // Frees textures the game no longer holds.
  void collect();

 private:
  struct Entry {
    std::shared_ptr<const eng::Texture> source;
    GLuint id = 0;
  };
  std::unordered_map<const eng::Texture*, Entry> entries_;
  std::vector<std::shared_ptr<const eng::Texture>> views_;
  GLuint white_ = 0;
  GLuint clear_ = 0;
};
