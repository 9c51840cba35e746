#include "scenes/art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace art {

namespace {

using Shade = std::function<float(float x, float y)>;  // coverage 0..1 at a point of [0,1]^2

std::shared_ptr<const eng::Texture> draw(const std::string& name, int size, const Shade& shade) {
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  t->width = size;
  t->height = size;
  t->rgba.resize(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float a = std::clamp(shade((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                       (static_cast<float>(y) + 0.5f) / static_cast<float>(size)),
                                 0.0f, 1.0f);
      const std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
      t->rgba[i] = t->rgba[i + 1] = t->rgba[i + 2] = 255;
      t->rgba[i + 3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
    }
  }
  return t;
}

std::shared_ptr<const eng::Sprite> sprite(const std::string& name, int size, const Shade& shade) {
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = draw(name, size, shade);
  return s;
}

// Coverage of a signed distance (negative inside), with a one-texel soft edge.
float edge(float distance, float texel) { return std::clamp(0.5f - distance / texel, 0.0f, 1.0f); }

float roundedBox(float x, float y, float half, float radius) {
  const float qx = std::abs(x - 0.5f) - half + radius;
  const float qy = std::abs(y - 0.5f) - half + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float starDistance(float x, float y) {
  // Inside test of a five-pointed star by angle; distance approximated.
  const float px = x - 0.5f, py = y - 0.5f;
  const float r = std::hypot(px, py);
  const float a = std::atan2(px, py);
  const float sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
  const float local = std::abs(std::fmod(a + sector * 10.5f, sector) - sector / 2.0f) / (sector / 2.0f);
  const float limit = 0.2f + 0.28f * (1.0f - local);
  return r - limit;
}

}  // namespace

std::shared_ptr<const eng::Sprite> roundedPanel() {
  static const auto s = sprite("panel", 64, [](float x, float y) { return edge(roundedBox(x, y, 0.5f, 0.18f), 1.0f / 64); });
  return s;
}

std::shared_ptr<const eng::Sprite> solid() {
  static const auto s = sprite("solid", 4, [](float, float) { return 1.0f; });
  return s;
}

std::shared_ptr<const eng::Sprite> circle() {
  static const auto s = sprite("circle", 64, [](float x, float y) { return edge(std::hypot(x - 0.5f, y - 0.5f) - 0.48f, 1.0f / 64); });
  return s;
}

std::shared_ptr<const eng::Sprite> star() {
  static const auto s = sprite("star", 64, [](float x, float y) { return edge(starDistance(x, y), 1.5f / 64); });
  return s;
}

std::shared_ptr<const eng::Sprite> arrow() {
  static const auto s = sprite("arrow", 64, [](float x, float y) {
    const bool head = x < 0.45f && std::abs(y - 0.5f) < (x - 0.05f) * 1.0f;
    const bool shaft = x >= 0.4f && x < 0.95f && std::abs(y - 0.5f) < 0.12f;
    return (head || shaft) ? 1.0f : 0.0f;
  });
  return s;
}

std::shared_ptr<const eng::Sprite> lock() {
  static const auto s = sprite("lock", 64, [](float x, float y) {
    const float body = edge(roundedBox(x, y + 0.15f, 0.3f, 0.06f), 1.0f / 64);
    const float ring = std::hypot(x - 0.5f, y - 0.62f);
    const float shackle = (y > 0.6f && ring > 0.13f && ring < 0.21f) ? 1.0f : 0.0f;
    const float hole = std::hypot(x - 0.5f, y - 0.33f) < 0.06f ? 0.0f : 1.0f;
    return std::max(body * hole, shackle);
  });
  return s;
}

std::shared_ptr<const eng::Sprite> coin() {
  static const auto s = sprite("coin", 64, [](float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    const float disc = edge(r - 0.47f, 1.0f / 64);
    const float groove = (r > 0.33f && r < 0.37f) ? 0.55f : 1.0f;
    return disc * groove;
  });
  return s;
}

std::shared_ptr<const eng::Sprite> speakerOn() {
  static const auto s = sprite("speakerOn", 64, [](float x, float y) {
    const bool box = x > 0.15f && x < 0.35f && std::abs(y - 0.5f) < 0.12f;
    const bool cone = x >= 0.3f && x < 0.55f && std::abs(y - 0.5f) < 0.12f + (x - 0.3f) * 1.0f;
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    const bool waves = x > 0.6f && ((r > 0.2f && r < 0.25f) || (r > 0.32f && r < 0.37f));
    return (box || cone || waves) ? 1.0f : 0.0f;
  });
  return s;
}

std::shared_ptr<const eng::Sprite> speakerOff() {
  static const auto s = sprite("speakerOff", 64, [](float x, float y) {
    const bool box = x > 0.15f && x < 0.35f && std::abs(y - 0.5f) < 0.12f;
    const bool cone = x >= 0.3f && x < 0.55f && std::abs(y - 0.5f) < 0.12f + (x - 0.3f) * 1.0f;
    const bool cross = x > 0.6f && x < 0.9f && (std::abs((x - 0.75f) - (y - 0.5f)) < 0.04f ||
                                                std::abs((x - 0.75f) + (y - 0.5f)) < 0.04f);
    return (box || cone || cross) ? 1.0f : 0.0f;
  });
  return s;
}

std::shared_ptr<const eng::Sprite> gradient(const std::string& name, glm::vec4 top, glm::vec4 bottom) {
  static std::map<std::string, std::shared_ptr<const eng::Sprite>> made;
  auto& slot = made[name];
  if (slot) return slot;
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  t->width = 4;
  t->height = 64;
  for (int y = 0; y < t->height; ++y) {
    const glm::vec4 c = glm::mix(bottom, top, static_cast<float>(y) / static_cast<float>(t->height - 1)) * 255.0f;
    for (int x = 0; x < t->width; ++x)
      for (int k = 0; k < 4; ++k) t->rgba.push_back(static_cast<std::uint8_t>(c[k] + 0.5f));
  }
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = t;
  slot = s;
  return slot;
}

std::shared_ptr<const eng::Texture> pattern(const std::string& name, glm::vec4 a, glm::vec4 b, int stripes, bool checks) {
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  t->width = 64;
  t->height = 64;
  const int n = std::max(stripes, 1);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int band = y * n / 64;
      const int column = x * n / 64;
      const bool first = checks ? ((band + column) % 2 == 0) : (band % 2 == 0);
      const glm::vec4 c = (first ? a : b) * 255.0f;
      for (int k = 0; k < 4; ++k) t->rgba.push_back(static_cast<std::uint8_t>(c[k] + 0.5f));
    }
  }
  return t;
}

}  // namespace art
