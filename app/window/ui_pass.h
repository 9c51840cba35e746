#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eng {
class Canvas;
class Engine;
class GameObject;
class Image;
class Scene;
struct Sprite;
class Text;
}  // namespace eng

class GpuTextureCache;
class QuadBatch;
class RenderSamplers;
class TextCache;

// The UI over the world: every root canvas by its sorting order, each drawn
// depth first so that children cover their parents. Canvas units become
// pixels by the canvas's scale factor, with the origin at the bottom left.
class UiPass {
 public:
  UiPass(GpuTextureCache& textures, TextCache& texts, QuadBatch& batch, const RenderSamplers& samplers);

  void draw(eng::Engine& engine, int width, int height);

 private:
  // Where an element's own units land in pixels.
  struct Place {
    glm::mat4 toPixels;
    float canvasScale;
  };

  void gatherCanvases(const eng::Scene& scene);
  void gatherCanvasesUnder(const eng::GameObject& object);
  void drawCanvas(const eng::Canvas& canvas);
  void drawObject(const eng::GameObject& object, const glm::mat4& canvasToPixels, float canvasScale);
  void drawImage(const eng::Image& image, glm::vec4 rect, const Place& place);
  // The part of a rectangle that a fill shows, as fractions of it.
  struct Shown {
    glm::vec2 from;
    glm::vec2 to;
  };
  void drawSliced(const eng::Sprite& sprite, glm::vec4 border, glm::vec4 rect, Shown shown, glm::vec4 color,
                  const Place& place);
  void drawRadial(const eng::Image& image, glm::vec4 rect, glm::vec4 uv, glm::vec4 color, const Place& place);
  void drawText(const eng::Text& text, glm::vec4 rect, const Place& place);

  GpuTextureCache& textures_;
  TextCache& texts_;
  QuadBatch& batch_;
  const RenderSamplers& samplers_;
  std::vector<const eng::Canvas*> canvases_;
};
