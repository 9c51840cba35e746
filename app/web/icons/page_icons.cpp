// Paints the page's icons from the game's own coin: `page_icons FOLDER`
// writes icon-192.png and icon-512.png there, the gold coin on the page's
// night blue (a flat ground keeps the files small, and so do colours kept
// to 64 levels a channel, with no alpha).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "scenes/art.h"

namespace {

const glm::vec3 kNight(11.0f / 255, 15.0f / 255, 36.0f / 255);
const glm::vec4 kGold(1.0f, 0.8f, 0.15f, 1.0f);
constexpr float kCoinShare = 0.74f;  // of the icon's width
constexpr int kChannels = 3;
constexpr int kLevelStep = 4;  // 256 / 64 levels

// The coin's colour at (u, v) in 0..1, top row first, read between texels.
glm::vec4 coinAt(const eng::Texture& t, float u, float v) {
  const std::vector<std::uint8_t>& px = t.pixels();
  // Texel centres lie at half steps, hence the 0.5: in a texture 4 wide, u = 0.5 gives x = 1.5,
  // midway between texels 1 and 2. The clamp keeps the outer half texel inside the picture, and 1
  // - v turns the top-first v into the texture's bottom-first rows.
  const float x = std::clamp(u * static_cast<float>(t.width) - 0.5f, 0.0f, static_cast<float>(t.width - 1));
  const float y = std::clamp((1.0f - v) * static_cast<float>(t.height) - 0.5f, 0.0f, static_cast<float>(t.height - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  // On the last column or row both neighbours are the same texel, so the blend never reads past
  // the pixels.
  const int x1 = std::min(x0 + 1, t.width - 1), y1 = std::min(y0 + 1, t.height - 1);
  const auto texel = [&](int tx, int ty) {
    const std::size_t k = static_cast<std::size_t>((ty * t.width + tx) * 4);
    return glm::vec4(px[k], px[k + 1], px[k + 2], px[k + 3]) / 255.0f;
  };
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  return glm::mix(glm::mix(texel(x0, y0), texel(x1, y0), fx), glm::mix(texel(x0, y1), texel(x1, y1), fx), fy);
}

std::vector<std::uint8_t> paint(const eng::Texture& coin, int size) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size * size * kChannels));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                        (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
      glm::vec3 colour = kNight;
      // Scales about the icon's centre: with a share of 0.74 the coin spans 0.13 to 0.87 of the
      // icon, as p = 0.13 gives c = 0 and p = 0.87 gives c = 1. Outside that span the ground
      // stays.
      const glm::vec2 c = (p - 0.5f) / kCoinShare + 0.5f;
      if (c.x >= 0.0f && c.x <= 1.0f && c.y >= 0.0f && c.y <= 1.0f) {
        const glm::vec4 ink = coinAt(coin, c.x, c.y) * kGold;
        // The gold's own alpha is 1, so the texture's alpha alone decides how much of the ground
        // shows through at the coin's edge.
        colour = glm::mix(colour, glm::vec3(ink), ink.a);
      }
      const std::size_t k = static_cast<std::size_t>((y * size + x) * kChannels);
      for (int ch = 0; ch < kChannels; ++ch) {
        // Rounds to the nearest multiple of 4: the ground's green 15 gives 3.75, then 4, then 16.
        // A full 255 rounds up to 256, which would wrap to 0 in a byte without the cap below.
        const long level = std::lround(colour[ch] * 255.0f / kLevelStep) * kLevelStep;
        out[k + static_cast<std::size_t>(ch)] = static_cast<std::uint8_t>(std::min(level, 255L));
      }
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: page_icons FOLDER\n";
    return 2;
  }
  try {
    // A global that stbi_write_png reads at each call, so it is set before the first icon is
    // written.
    stbi_write_png_compression_level = 9;
    const eng::Texture& coin = *art::coin()->texture;
    for (const int size : {192, 512}) {
      const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
      const std::vector<std::uint8_t> pixels = paint(coin, size);
      // Zero means failure, for example when the folder does not exist, since it is not created
      // here.
      if (!stbi_write_png(file.c_str(), size, size, kChannels, pixels.data(), size * kChannels)) {
        std::cerr << "page_icons: " << file << " could not be written\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "page_icons: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
