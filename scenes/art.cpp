#include "scenes/art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// What a picture is at one point of [0,1]^2 (y up): how bright its white is
// (so a tint keeps some shading) and how much of it covers the point.
struct Ink {
  float light = 1.0f;
  float cover = 0.0f;
};
using Shade = std::function<Ink(float x, float y)>;

// A texture of `width` by `height` whose pixels `paint` fills once, when
// they are first asked for.
std::shared_ptr<const eng::Texture> lazy(const std::string& name, int width, int height,
                                         std::function<void(std::vector<std::uint8_t>&)> paint) {
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  t->width = width;
  t->height = height;
  t->paint = std::move(paint);
  return t;
}

std::shared_ptr<const eng::Texture> draw(const std::string& name, int size, Shade shade) {
  return lazy(name, size, size, [size, shade = std::move(shade)](std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Ink ink = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                              (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
        const auto light = static_cast<std::uint8_t>(std::clamp(ink.light, 0.0f, 1.0f) * 255.0f + 0.5f);
        const std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = light;
        rgba[i + 3] = static_cast<std::uint8_t>(std::clamp(ink.cover, 0.0f, 1.0f) * 255.0f + 0.5f);
      }
    }
  });
}

std::shared_ptr<const eng::Sprite> sprite(const std::string& name, int size, Shade shade) {
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = draw(name, size, std::move(shade));
  return s;
}

// --- signed distances (negative inside) in picture units ---

// Coverage of a shape at a signed distance, smoothed over about one texel.
float edge(float distance, float texel) { return std::clamp(0.5f - distance / texel, 0.0f, 1.0f); }

float roundedBox(float x, float y, glm::vec2 centre, glm::vec2 half, float radius) {
  const float qx = std::abs(x - centre.x) - half.x + radius;
  const float qy = std::abs(y - centre.y) - half.y + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float disc(float x, float y, glm::vec2 centre, float radius) { return std::hypot(x - centre.x, y - centre.y) - radius; }

float ringBand(float x, float y, glm::vec2 centre, float radius, float halfWidth) {
  return std::abs(disc(x, y, centre, radius)) - halfWidth;
}

// Distance to a closed polygon, with the sign from an even-odd inside test.
float polygon(float x, float y, const std::vector<glm::vec2>& v) {
  const glm::vec2 p(x, y);
  float best = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const glm::vec2 e = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    best = std::min(best, glm::dot(b, b));
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -std::sqrt(best) : std::sqrt(best);
}

std::vector<glm::vec2> starPoints(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * r);
  }
  return points;
}

float unite(float a, float b) { return std::min(a, b); }
float cut(float a, float b) { return std::max(a, -b); }

// Brighter towards the top left, as if lit from there: gives flat icons a
// little body once tinted.
float sheen(float x, float y, float amount) {
  return 1.0f - amount * std::clamp(0.5f * ((x - 0.2f) + (0.8f - y)), 0.0f, 1.0f);
}

float speakerShape(float x, float y) {
  const float box = roundedBox(x, y, {0.24f, 0.5f}, {0.09f, 0.11f}, 0.02f);
  const float cone = polygon(x, y, {{0.28f, 0.39f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.28f, 0.61f}});
  return unite(box, cone);
}

}  // namespace

// A button face: a rounded rectangle lit from above with a darker rim, so a
// tinted panel reads as a raised button. Its corners keep their size however
// the panel is stretched.
std::shared_ptr<const eng::Sprite> roundedPanel() {
  static const auto s = [] {
    auto made = std::make_shared<eng::Sprite>();
    made->name = "panel";
    // Little more than the four corners: the stretched middle is only a few
    // texels, so no size of panel ever shrinks it. (Shrunk, its mip levels
    // bled the edge sideways into tabs beside every button.) The outer
    // texels are clear, so a stretched edge ends where its corners end.
    constexpr float size = 64.0f;
    made->texture = draw("panel", static_cast<int>(size), [](float x, float y) {
      const float d = roundedBox(x, y, {0.5f, 0.5f}, glm::vec2(0.5f - 1.5f / size), 20.0f / size);
      const float rim = std::clamp(1.0f + d / (7.5f / size), 0.0f, 1.0f);
      return Ink{(0.86f + 0.14f * y) * (1.0f - 0.2f * rim), edge(d, 1.5f / size)};
    });
    made->border = glm::vec4(28.0f);
    return std::shared_ptr<const eng::Sprite>(made);
  }();
  return s;
}

std::shared_ptr<const eng::Sprite> solid() {
  static const auto s = sprite("solid", 4, [](float, float) { return Ink{1.0f, 1.0f}; });
  return s;
}

std::shared_ptr<const eng::Sprite> circle() {
  static const auto s =
      sprite("circle", 128, [](float x, float y) {
        return Ink{1.0f, edge(disc(x, y, {0.5f, 0.5f}, 0.48f), 1.5f / 128)};
      });
  return s;
}

std::shared_ptr<const eng::Sprite> star() {
  static const auto s = sprite("star", 128, [](float x, float y) {
    static const std::vector<glm::vec2> points = starPoints({0.5f, 0.47f}, 0.49f, 0.2f);
    const float d = polygon(x, y, points);
    // A lighter facet down the middle of each point, as on a cut star.
    const float facet = std::abs(std::fmod(std::atan2(x - 0.5f, y - 0.47f) + 2.0f * kPi, 2.0f * kPi / 5.0f) -
                                 kPi / 5.0f) < 0.3f ? 1.0f : 0.88f;
    return Ink{facet, edge(d, 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> arrow() {
  static const auto s = sprite("arrow", 128, [](float x, float y) {
    const float head = polygon(x, y, {{0.08f, 0.5f}, {0.48f, 0.14f}, {0.48f, 0.86f}});
    const float shaft = roundedBox(x, y, {0.66f, 0.5f}, {0.26f, 0.13f}, 0.05f);
    return Ink{sheen(x, y, 0.15f), edge(unite(head, shaft), 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> lock() {
  static const auto s = sprite("lock", 128, [](float x, float y) {
    const float body = roundedBox(x, y, {0.5f, 0.34f}, {0.3f, 0.24f}, 0.07f);
    // The shackle: the top of a ring, with straight legs down into the body.
    const float shackle = y >= 0.62f ? ringBand(x, y, {0.5f, 0.62f}, 0.18f, 0.055f)
                                     : std::max(std::abs(std::abs(x - 0.5f) - 0.18f) - 0.055f, 0.4f - y);
    const float keyhole = unite(disc(x, y, {0.5f, 0.38f}, 0.06f),
                                polygon(x, y, {{0.47f, 0.36f}, {0.53f, 0.36f}, {0.55f, 0.2f}, {0.45f, 0.2f}}));
    return Ink{sheen(x, y, 0.2f), edge(unite(cut(body, keyhole), shackle), 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> coin() {
  static const auto s = sprite("coin", 128, [](float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    const float rimShade = r > 0.4f ? 0.8f : 1.0f;
    const float groove = std::abs(r - 0.36f) < 0.018f ? 0.62f : 1.0f;
    const float emblem = polygon(x, y, starPoints({0.5f, 0.49f}, 0.2f, 0.085f)) < 0.0f ? 0.78f : 1.0f;
    const float shine = 1.0f + 0.12f * std::clamp(1.0f - std::hypot(x - 0.36f, y - 0.66f) / 0.2f, 0.0f, 1.0f);
    return Ink{sheen(x, y, 0.18f) * rimShade * groove * emblem * shine, edge(r - 0.48f, 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> tick() {
  static const auto s = sprite("tick", 128, [](float x, float y) {
    // Two strokes of one width meeting at the bottom, the right one longer.
    auto stroke = [&](glm::vec2 a, glm::vec2 b) {
      const glm::vec2 p(x, y);
      const glm::vec2 e = b - a;
      return glm::length(p - a - e * std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f)) - 0.08f;
    };
    const float d = unite(stroke({0.18f, 0.52f}, {0.42f, 0.27f}), stroke({0.42f, 0.27f}, {0.84f, 0.76f}));
    return Ink{sheen(x, y, 0.1f), edge(d, 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> speakerOn() {
  static const auto s = sprite("speakerOn", 128, [](float x, float y) {
    const bool inBeam = x > 0.56f && std::abs(y - 0.5f) < (x - 0.5f) * 1.1f;
    const float waves = unite(ringBand(x, y, {0.5f, 0.5f}, 0.16f, 0.035f), ringBand(x, y, {0.5f, 0.5f}, 0.3f, 0.035f));
    return Ink{1.0f, edge(unite(speakerShape(x, y), inBeam ? waves : 1.0f), 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> speakerOff() {
  static const auto s = sprite("speakerOff", 128, [](float x, float y) {
    auto bar = [&](float sign) {
      const glm::vec2 p(x - 0.74f, y - 0.5f);
      const glm::vec2 axis = glm::normalize(glm::vec2(1.0f, sign));
      const float along = std::abs(glm::dot(p, axis)) - 0.15f;
      const float across = std::abs(glm::dot(p, glm::vec2(-axis.y, axis.x))) - 0.035f;
      return std::max(along, across);
    };
    return Ink{1.0f, edge(unite(speakerShape(x, y), unite(bar(1.0f), bar(-1.0f))), 1.5f / 128)};
  });
  return s;
}

std::shared_ptr<const eng::Sprite> gradient(const std::string& name, glm::vec4 top, glm::vec4 bottom) {
  static std::map<std::string, std::shared_ptr<const eng::Sprite>> made;
  auto& slot = made[name];
  if (slot) return slot;
  constexpr int width = 4, height = 128;
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = lazy(name, width, height, [top, bottom](std::vector<std::uint8_t>& rgba) {
    for (int y = 0; y < height; ++y) {
      // Eased, so the middle of a backdrop is not a flat band.
      const float f = static_cast<float>(y) / static_cast<float>(height - 1);
      const glm::vec4 c = glm::mix(bottom, top, f * f * (3.0f - 2.0f * f)) * 255.0f;
      for (int x = 0; x < width; ++x)
        for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<std::uint8_t>(c[k] + 0.5f));
    }
  });
  slot = s;
  return slot;
}

std::shared_ptr<const eng::Texture> pattern(const std::string& name, glm::vec4 a, glm::vec4 b, int stripes,
                                            bool checks) {
  constexpr int width = 128, height = 128;
  return lazy(name, width, height, [a, b, stripes, checks](std::vector<std::uint8_t>& rgba) {
    const int n = std::max(stripes, 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int band = y * n / height;
        const int column = x * n / width;
        const bool first = checks ? ((band + column) % 2 == 0) : (band % 2 == 0);
        // A faint weave keeps large surfaces from looking like flat plastic.
        const float grain = 0.94f + 0.06f * static_cast<float>(((x * 7 + y * 13) ^ (x * y)) % 16) / 15.0f;
        // A thin darker seam between tiles or stripes.
        const bool seam = (y * n) % height < n * 2 || (checks && (x * n) % width < n * 2);
        const glm::vec4 base = first ? a : b;
        const glm::vec3 shaded = glm::vec3(base) * grain * (seam ? 0.85f : 1.0f);
        const glm::vec4 c = glm::vec4(shaded, base.a) * 255.0f;
        for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 255.0f) + 0.5f));
      }
    }
  });
}

std::shared_ptr<const eng::Texture> windows(const std::string& name, glm::vec4 wall, glm::vec4 lit) {
  constexpr int width = 64, height = 64;
  return lazy(name, width, height, [wall, lit](std::vector<std::uint8_t>& rgba) {
    constexpr int cell = 8;
    const glm::vec4 dark = glm::vec4(glm::vec3(wall) * 0.6f, 1.0f);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool pane = x % cell >= 2 && x % cell < 6 && y % cell >= 2 && y % cell < 7;
        // About a third of the windows lit, the same ones on every run.
        const int id = (y / cell) * (width / cell) + x / cell;
        const bool on = (id * 53 + 17) % 7 < 2;
        const glm::vec4 c = (pane ? (on ? lit : dark) : wall) * 255.0f;
        for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 255.0f) + 0.5f));
      }
    }
  });
}

std::shared_ptr<const eng::Texture> bricks(const std::string& name, glm::vec4 brick, glm::vec4 mortar) {
  constexpr int width = 128, height = 64;
  return lazy(name, width, height, [brick, mortar](std::vector<std::uint8_t>& rgba) {
    constexpr int courses = 4;
    constexpr int perCourse = 2;
    constexpr int courseHeight = height / courses;
    constexpr int brickWidth = width / perCourse;
    for (int y = 0; y < height; ++y) {
      const int course = y / courseHeight;
      // Every other course is shifted by half a brick, as a wall is laid.
      const int shift = (course % 2) * brickWidth / 2;
      for (int x = 0; x < width; ++x) {
        const int inBrick = (x + shift) % brickWidth;
        const bool joint = y % courseHeight < 3 || inBrick < 3;
        // Each brick a shade of its own, so the wall is not a printed grid.
        const int id = course * perCourse + (x + shift) / brickWidth;
        const float tone = 0.86f + 0.14f * static_cast<float>((id * 37 + 11) % 7) / 6.0f;
        const glm::vec4 c = (joint ? mortar : glm::vec4(glm::vec3(brick) * tone, brick.a)) * 255.0f;
        for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 255.0f) + 0.5f));
      }
    }
  });
}

std::shared_ptr<const eng::Texture> ribs(const std::string& name, glm::vec4 rib, glm::vec4 groove, int count) {
  constexpr int width = 128, height = 8;
  return lazy(name, width, height, [rib, groove, count](std::vector<std::uint8_t>& rgba) {
    const int n = std::max(count, 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // A rounded profile across each rib, darkest in the groove.
        const float across = static_cast<float>(x * n % width) / static_cast<float>(width);
        const float t = 0.5f - 0.5f * std::cos(2.0f * kPi * across);
        const glm::vec4 c = glm::mix(groove, rib, t) * 255.0f;
        for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 255.0f) + 0.5f));
      }
    }
  });
}

std::shared_ptr<const eng::Texture> softGlow() {
  static const auto t = draw("softGlow", 64, [](float x, float y) {
    const float r = std::min(std::hypot(x - 0.5f, y - 0.5f) / 0.5f, 1.0f);
    const float fall = 1.0f - r;
    return Ink{1.0f, fall * fall * (3.0f - 2.0f * fall)};
  });
  return t;
}

}  // namespace art
