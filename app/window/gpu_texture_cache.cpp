#include "app/window/gpu_texture_cache.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// The next smaller level of a picture: each pixel the mean of up to four
// (an odd last row or column is counted once).
std::vector<std::uint8_t> halved(const std::uint8_t* rgba, int width, int height, int& outWidth, int& outHeight) {
  outWidth = std::max(width / 2, 1);
  outHeight = std::max(height / 2, 1);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight) * 4);
  for (int y = 0; y < outHeight; ++y) {
    const int y0 = std::min(y * 2, height - 1), y1 = std::min(y * 2 + 1, height - 1);
    for (int x = 0; x < outWidth; ++x) {
      const int x0 = std::min(x * 2, width - 1), x1 = std::min(x * 2 + 1, width - 1);
      for (int c = 0; c < 4; ++c) {
        const auto at = [&](int px, int py) { return rgba[(static_cast<std::size_t>(py) * width + px) * 4 + c]; };
        const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
        out[(static_cast<std::size_t>(y) * outWidth + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

// The smaller levels are made here rather than by glGenerateMipmap: a
// software GL driver makes them by drawing, and building its drawing code
// for each picture held the first frame back by about a tenth of a second.
GLuint upload(int width, int height, const std::uint8_t* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Rows are stored bottom-up, which is the order GL expects for v = 0 at the bottom.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  std::vector<std::uint8_t> level;
  for (GLint n = 1; width > 1 || height > 1; ++n) {
    int w = 0, h = 0;
    level = halved(rgba, width, height, w, h);
    glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    width = w;
    height = h;
    rgba = level.data();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

// A picture is uploaded only when its pixels fill it exactly: GL reads
// width x height of them, so a short list would be read past its end.
bool fills(const eng::Texture& texture, const std::vector<std::uint8_t>& rgba) {
  const auto expected = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
  return texture.width > 0 && texture.height > 0 && rgba.size() == expected;
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
  const std::vector<std::uint8_t> pixel(4, 255);
  white_ = upload(1, 1, pixel.data());
  const std::vector<std::uint8_t> none(4, 0);
  clear_ = upload(1, 1, none.data());
}

GpuTextureCache::~GpuTextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &clear_);
}

GLuint GpuTextureCache::get(const std::shared_ptr<const eng::Texture>& texture) {
  if (!texture) return white_;
  auto it = entries_.find(texture.get());
  if (it != entries_.end()) return it->second.id;
  if (texture->view) {
    if (std::find(views_.begin(), views_.end(), texture) == views_.end()) views_.push_back(texture);
    return clear_;
  }
  const std::vector<std::uint8_t>& pixels = texture->pixels();
  if (!fills(*texture, pixels)) return white_;
  const GLuint id = upload(texture->width, texture->height, pixels.data());
  entries_.emplace(texture.get(), Entry{texture, id});
  return id;
}

std::vector<std::shared_ptr<const eng::Texture>> GpuTextureCache::takeViews() { return std::exchange(views_, {}); }

void GpuTextureCache::keep(const std::shared_ptr<const eng::Texture>& texture, const std::vector<std::uint8_t>& rgba) {
  if (!fills(*texture, rgba) || entries_.contains(texture.get())) return;
  entries_.emplace(texture.get(), Entry{texture, upload(texture->width, texture->height, rgba.data())});
}

void GpuTextureCache::collect() {
  std::erase_if(entries_, [](const auto& item) {
    if (item.second.source.use_count() > 1) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}
