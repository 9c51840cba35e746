/*
 * Paints the canvases of the active and the persistent scene over what is already in the
 * framebuffer. A draw collects the canvases, sorts them and sets the blend state, then walks each
 * canvas's objects with one matrix that takes world positions to pixels. Images become plain
 * quads, nine slices or a triangle fan, and texts become quads over a cached picture. All of it
 * goes through the shared batch between its begin and its flush, with the texture set before the
 * shapes that use it.
 */
#include "app/window/ui_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/gpu_texture_cache.h"
#include "app/window/quad_batch.h"
#include "app/window/render_samplers.h"
#include "app/window/text_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// The look of a button that cannot be pressed: greyed and half clear.
constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// Depth is dropped, so a tilted element is drawn flat. There is no divide by w, so the matrix must
// be affine.
glm::vec3 toPixel(const glm::mat4& m, float x, float y) {
  return glm::vec3(glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)), 0.0f);
}

// Only an enabled button on the image's own object greys it: a white image then comes out as
// (0.78, 0.78, 0.78, 0.5).
glm::vec4 tintOf(const eng::Image& image) {
  const eng::Button* button = image.gameObject().getComponent<eng::Button>();
  return button && button->enabled() && !button->interactable ? image.color * kDisabledTint : image.color;
}

// Weighs the channels by how bright they look and ignores alpha: yellow gives 0.89 and is light,
// pure green gives 0.59 and is not.
bool isLight(glm::vec4 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f; }

// Cuts of one axis for nine slices: the rectangle's edges and its border
// lines (squeezed when the rectangle is smaller than both borders), with the
// matching texture coordinates.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> uv;
};
Cuts cutsOf(float from, float length, float startBorder, float endBorder, float uv0, float uv1, float texels) {
  // Borders of 12 and 12 in a length of 16 give 2/3, so both inner cuts land at 8 and the middle
  // is empty. Only positions are squeezed: the texture coordinates keep the whole border, so
  // corners shrink instead of being cropped.
  const float squeeze = startBorder + endBorder > length ? length / (startBorder + endBorder) : 1.0f;
  // Texture coordinate per texel. With 64 texels over 0 to 1, a border of 16 cuts at 0.25 and
  // 0.75.
  const float du = (uv1 - uv0) / std::max(texels, 1.0f);
  return {{from, from + startBorder * squeeze, from + length - endBorder * squeeze, from + length},
          {uv0, uv0 + startBorder * du, uv1 - endBorder * du, uv1}};
}

}  // namespace

UiPass::UiPass(GpuTextureCache& textures, TextCache& texts, QuadBatch& batch, const RenderSamplers& samplers)
    : textures_(textures), texts_(texts), batch_(batch), samplers_(samplers) {}

void UiPass::draw(eng::Engine& engine, int width, int height) {
  canvases_.clear();
  gatherCanvases(engine.activeScene());
  gatherCanvases(engine.persistentScene());
  // Stable, so canvases of equal order keep the order they were gathered in, and the persistent
  // scene's land on top.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const eng::Canvas* a, const eng::Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one so that the target's alpha stays right: half clear over
  // opaque gives 0.5 + 0.5 = 1, where the colour's factor would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch_.begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
  for (const eng::Canvas* canvas : canvases_) drawCanvas(*canvas);
  batch_.flush();
}

void UiPass::gatherCanvases(const eng::Scene& scene) {
  for (const auto& root : scene.roots()) gatherCanvasesUnder(*root);
}

void UiPass::gatherCanvasesUnder(const eng::GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  if (const eng::Canvas* canvas = object.getComponent<eng::Canvas>(); canvas && canvas->enabled()) {
    canvases_.push_back(canvas);
    // A canvas nested below this one is not listed, since drawObject reaches it as an ordinary
    // child; listing it too would draw it twice.
    return;
  }
  for (const auto& child : object.children()) gatherCanvasesUnder(*child);
}

void UiPass::drawCanvas(const eng::Canvas& canvas) {
  // A screen canvas ignores its own pose: its rectangle is the screen.
  const glm::vec2 size = canvas.size();
  const float scale = canvas.scaleFactor();
  // Read from right to left: world to the canvas's centred units, then the origin to the bottom
  // left corner, then units to pixels. For a size of 800 by 600 at scale 2, (-400, -300) lands on
  // (0, 0) and the centre on (800, 600).
  const glm::mat4 canvasToPixels = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f)) *
                                   glm::translate(glm::mat4(1.0f), glm::vec3(size * 0.5f, 0.0f)) *
                                   glm::inverse(canvas.transform().localToWorld());
  drawObject(canvas.gameObject(), canvasToPixels, scale);
}

void UiPass::drawObject(const eng::GameObject& object, const glm::mat4& canvasToPixels, float canvasScale) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  // An object without a rectangle draws nothing itself, but its children are still visited.
  if (const eng::RectTransform* rt = object.getComponent<eng::RectTransform>()) {
    const Place place{canvasToPixels * object.transform().localToWorld(), canvasScale};
    const glm::vec4 rect = rt->rect();
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* image = dynamic_cast<const eng::Image*>(c.get())) drawImage(*image, rect, place);
      else if (auto* text = dynamic_cast<const eng::Text*>(c.get())) drawText(*text, rect, place);
    }
  }
  for (const auto& child : object.children()) drawObject(*child, canvasToPixels, canvasScale);
}

void UiPass::drawImage(const eng::Image& image, glm::vec4 rect, const Place& place) {
  const glm::vec4 color = tintOf(image);
  if (color.a <= 0.0f) return;
  const eng::Sprite* sprite = image.sprite.get();
  const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
  batch_.setTexture(textures_.get(sprite ? sprite->texture : nullptr), samplers_.picture());

  glm::vec2 from(0.0f), to(1.0f);  // the shown part, as fractions of the rectangle
  if (image.type == eng::Image::Type::filled) {
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    // Origin 1 fills from the right or the top, other values from the left or the bottom. A
    // horizontal fill of 0.25 shows x from 0 to 0.25, or from 0.75 to 1 with origin 1.
    switch (image.fillMethod) {
      case eng::Image::FillMethod::horizontal:
        (image.fillOrigin == 1 ? from.x : to.x) = image.fillOrigin == 1 ? 1.0f - fill : fill;
        break;
      case eng::Image::FillMethod::vertical:
        (image.fillOrigin == 1 ? from.y : to.y) = image.fillOrigin == 1 ? 1.0f - fill : fill;
        break;
      case eng::Image::FillMethod::radial360:
        drawRadial(image, rect, uv, color, place);
        return;
    }
  }
  // A border counts only with a texture, because drawSliced reads the sprite and its texture's
  // size without checking either.
  const glm::vec4 border = sprite && sprite->texture ? sprite->border : glm::vec4(0.0f);
  if (border != glm::vec4(0.0f)) {
    drawSliced(*sprite, border, rect, {from, to}, color, place);
    return;
  }
  // Position and texture coordinate share one fraction, so a partial fill crops the picture
  // instead of squeezing it.
  auto corner = [&](float fx, float fy) {
    return QuadBatch::Vertex{toPixel(place.toPixels, rect.x + rect.z * fx, rect.y + rect.w * fy),
                             {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy},
                             color};
  };
  batch_.quad(corner(from.x, from.y), corner(to.x, from.y), corner(to.x, to.y), corner(from.x, to.y));
}

// Corners at their own size, edges stretched one way, the middle both ways:
// a panel keeps round corners at any size. A bar's fill cuts the slices at
// its end, so its start stays round.
void UiPass::drawSliced(const eng::Sprite& sprite, glm::vec4 border, glm::vec4 rect, Shown shown, glm::vec4 color,
                        const Place& place) {
  const glm::vec4 uv = sprite.uv;
  // Texels the sprite itself covers, not the whole texture: uv 0.25 to 0.5 of a 256 wide texture
  // is 64.
  const auto texW = static_cast<float>(sprite.texture->width) * (uv.z - uv.x);
  const auto texH = static_cast<float>(sprite.texture->height) * (uv.w - uv.y);
  const Cuts xs = cutsOf(rect.x, rect.z, border.x, border.z, uv.x, uv.z, texW);
  const Cuts ys = cutsOf(rect.y, rect.w, border.y, border.w, uv.y, uv.w, texH);
  const glm::vec2 low(rect.x + rect.z * shown.from.x, rect.y + rect.w * shown.from.y);
  const glm::vec2 high(rect.x + rect.z * shown.to.x, rect.y + rect.w * shown.to.y);
  // One cell of an axis, cut to the shown part: positions and texture coordinates.
  auto clip = [](const Cuts& c, std::size_t i, float lo, float hi, glm::vec4& out) {
    const float a = std::max(c.at[i], lo), b = std::min(c.at[i + 1], hi);
    // Drops cells outside the shown part and cells of no width, which would otherwise divide by a
    // zero span below.
    if (b <= a) return false;
    const float span = c.at[i + 1] - c.at[i];
    // In a cell from 0 to 10 with coordinates 0 to 0.25, a cut at 4 gives 0.1, so a cut cell is
    // cropped, not stretched.
    auto uvAt = [&](float p) { return c.uv[i] + (c.uv[i + 1] - c.uv[i]) * (p - c.at[i]) / span; };
    out = {a, b, uvAt(a), uvAt(b)};
    return true;
  };
  for (std::size_t j = 0; j < 3; ++j) {
    glm::vec4 y;
    if (!clip(ys, j, low.y, high.y, y)) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      glm::vec4 x;
      if (!clip(xs, i, low.x, high.x, x)) continue;
      auto at = [&](int a, int b) {
        return QuadBatch::Vertex{toPixel(place.toPixels, x[a], y[b]), {x[2 + a], y[2 + b]}, color};
      };
      batch_.quad(at(0, 0), at(1, 0), at(1, 1), at(0, 1));
    }
  }
}

void UiPass::drawRadial(const eng::Image& image, glm::vec4 rect, glm::vec4 uv, glm::vec4 color, const Place& place) {
  auto at = [&](glm::vec2 f) {
    return QuadBatch::Vertex{toPixel(place.toPixels, rect.x + rect.z * f.x, rect.y + rect.w * f.y),
                             {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y},
                             color};
  };
  // Clockwise from the top; the edge is straight between corners, so the
  // corners and the end of the sweep are all the points the fan needs.
  const float end = image.fillAmount() * 360.0f;
  // Sine for x and cosine for y put 0 degrees at the top, turning clockwise. Dividing by the
  // larger part pushes the point out to the square's edge: 45 degrees gives (1, 1), 90 gives (1,
  // 0.5).
  auto onEdge = [](float degrees) {
    const float r = glm::radians(degrees);
    const glm::vec2 d(std::sin(r), std::cos(r));
    return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
  };
  const QuadBatch::Vertex centre = at({0.5f, 0.5f});
  float previous = 0.0f;
  // A fill of 0.5 ends at 180 and makes three triangles: 0 to 45, 45 to 135 and 135 to 180.
  for (float corner : std::array<float, 5>{45.0f, 135.0f, 225.0f, 315.0f, 360.0f}) {
    const float next = std::min(corner, end);
    batch_.triangle(centre, at(onEdge(previous)), at(onEdge(next)));
    if (next >= end) break;
    previous = next;
  }
}

void UiPass::drawText(const eng::Text& text, glm::vec4 rect, const Place& place) {
  if (text.color.a <= 0.0f) return;
  // Letters are made at their final pixel size, so size 20 at scale 1.5 asks for 30. The block's
  // size is divided by the scale again below, because the matrix multiplies by it.
  const int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * place.canvasScale));
  const int wrap = static_cast<int>(std::lround(rect.z * place.canvasScale));
  const int boxHeight = static_cast<int>(std::lround(rect.w * place.canvasScale));
  const TextCache::Block* block = texts_.block(text.text, pixels, text.bold, wrap, text.align, boxHeight);
  if (!block) return;

  const float w = static_cast<float>(block->width) / place.canvasScale;
  const float h = static_cast<float>(block->height) / place.canvasScale;
  float x = rect.x + (rect.z - w) * 0.5f;
  if (text.align == eng::Text::Align::left) x = rect.x;
  if (text.align == eng::Text::Align::right) x = rect.x + rect.z - w;
  const float y = rect.y + (rect.w - h) * 0.5f;
  // Whole pixels keep the letters sharp.
  const glm::vec3 origin = toPixel(place.toPixels, x, y);
  // One shift, taken at the bottom left corner and added to all four, moves the block without
  // changing its size: an x of 10.4 shifts by -0.4.
  const glm::vec3 snap = glm::round(origin) - origin;

  batch_.setTexture(block->texture, samplers_.text());
  auto quad = [&](glm::vec3 offset, glm::vec4 color) {
    auto corner = [&](float fx, float fy) {
      // The second coordinate runs against y: 0 at the block's top edge, 1 at its bottom.
      return QuadBatch::Vertex{toPixel(place.toPixels, x + w * fx, y + h * fy) + snap + offset, {fx, 1.0f - fy}, color};
    };
    batch_.quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
  };
  // Light letters get a soft shadow so they read over the arena as well as over panels.
  if (isLight(text.color)) {
    // The shadow falls right and down by at least one pixel, and by 2 for 36 pixel letters. It is
    // queued before the letters so that they cover it, and its alpha follows theirs, so both fade
    // together.
    const float drop = std::max(1.0f, static_cast<float>(pixels) / 18.0f);
    quad({drop, -drop, 0.0f}, {0.0f, 0.0f, 0.0f, 0.45f * text.color.a});
  }
  quad({0.0f, 0.0f, 0.0f}, text.color);
}
