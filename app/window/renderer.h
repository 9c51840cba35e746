#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Engine;
}

struct DrawCounts;
class GpuMeshCache;
class GpuTextureCache;
class QuadBatch;
class RenderSamplers;
class ScenePass;
class TextCache;
class TextRasterizer;
class UiPass;

// Draws one frame of the running game with OpenGL ES 3.0: the world through
// the main camera, then the UI. It only reads the game's objects. Needs a
// current GL context for its whole life; `text` draws the texts it shows.
class Renderer {
 public:
  explicit Renderer(std::unique_ptr<TextRasterizer> text);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void draw(eng::Engine& engine, int width, int height);
  // The last frame's world meshes: those drawn, and all that the scene holds.
  const DrawCounts& drawn() const;
  const DrawCounts& inScene() const;
  // The drawn frame as RGB rows, top row first.
  std::vector<std::uint8_t> readPixels(int width, int height) const;

 private:
  // The pictures of places the last frame asked for, drawn off screen.
  void drawViews();
  std::unique_ptr<RenderSamplers> samplers_;
  std::unique_ptr<GpuTextureCache> textures_;
  std::unique_ptr<GpuMeshCache> meshes_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<QuadBatch> batch_;
  std::unique_ptr<ScenePass> scene_;
  std::unique_ptr<UiPass> ui_;
  long long frames_ = 0;
};
