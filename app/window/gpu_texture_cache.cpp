#include "app/window/gpu_texture_cache.h"

#include <vector>

namespace {

GLuint upload(int width, int height, const std::uint8_t* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Rows are stored bottom-up, which is the order GL expects for v = 0 at the bottom.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
  const std::vector<std::uint8_t> pixel(4, 255);
  white_ = upload(1, 1, pixel.data());
}

GpuTextureCache::~GpuTextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint GpuTextureCache::get(const std::shared_ptr<const eng::Texture>& texture) {
  if (!texture) return white_;
  auto it = entries_.find(texture.get());
  if (it != entries_.end()) return it->second.id;
  const auto expected = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4;
  const std::vector<std::uint8_t>& pixels = texture->pixels();
  if (texture->width <= 0 || texture->height <= 0 || pixels.size() != expected) return white_;
  const GLuint id = upload(texture->width, texture->height, pixels.data());
  entries_.emplace(texture.get(), Entry{texture, id});
  return id;
}

void GpuTextureCache::collect() {
  std::erase_if(entries_, [](const auto& item) {
    if (item.second.source.use_count() > 1) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}
