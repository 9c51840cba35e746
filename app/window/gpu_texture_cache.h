#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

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
  // Frees textures the game no longer holds.
  void collect();

 private:
  struct Entry {
    std::shared_ptr<const eng::Texture> source;
    GLuint id = 0;
  };
  std::unordered_map<const eng::Texture*, Entry> entries_;
  GLuint white_ = 0;
};
