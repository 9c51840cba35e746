/*
 * Runs a frame by handing shared caches, samplers and one quad batch to two passes, the 3D scene
 * and then the UI on top. Before them, pending view pictures are rendered off screen, read back to
 * memory and handed to the texture cache. After them the text cache ends its frame, and at
 * intervals the texture and mesh caches are swept. The finished frame can then be read back as
 * RGB.
 */
#include "app/window/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/window/gpu_mesh_cache.h"
#include "app/window/gpu_texture_cache.h"
#include "app/window/quad_batch.h"
#include "app/window/render_samplers.h"
#include "app/window/scene_pass.h"
#include "app/window/text_cache.h"
#include "app/window/ui_pass.h"
#include "engine/core/scene.h"

namespace {
constexpr long long kCollectEvery = 240;  // frames between sweeps of pictures and meshes the game dropped
}

// The passes keep references into the earlier members, so the declaration order in the class
// matters: caches are built first and destroyed last.
Renderer::Renderer(std::unique_ptr<TextRasterizer> text)
    : samplers_(std::make_unique<RenderSamplers>()),
      textures_(std::make_unique<GpuTextureCache>()),
      meshes_(std::make_unique<GpuMeshCache>()),
      texts_(std::make_unique<TextCache>(std::move(text))),
      batch_(std::make_unique<QuadBatch>()),
      scene_(std::make_unique<ScenePass>(*meshes_, *textures_, *texts_, *batch_, *samplers_)),
      ui_(std::make_unique<UiPass>(*textures_, *texts_, *batch_, *samplers_)) {}

Renderer::~Renderer() = default;

void Renderer::draw(eng::Engine& engine, int width, int height) {
  // Must come before the viewport call, since it leaves the viewport at the last picture's size
  // and framebuffer 0 bound.
  drawViews();
  glViewport(0, 0, width, height);
  scene_->draw(engine, width, height);
  ui_->draw(engine, width, height);
  texts_->endFrame();
  // Incremented before the test, so the first sweep falls on the 240th draw, not the first.
  if (++frames_ % kCollectEvery == 0) {
    textures_->collect();
    meshes_->collect();
  }
}

const DrawCounts& Renderer::drawn() const { return scene_->drawn(); }

const DrawCounts& Renderer::inScene() const { return scene_->inScene(); }

// Each picture is drawn once into a frame buffer of its own and read back,
// so it is kept, mip-mapped, as any other picture.
void Renderer::drawViews() {
  for (const std::shared_ptr<const eng::Texture>& picture : textures_->takeViews()) {
    const std::unique_ptr<eng::Scene> place = picture->view();
    const int w = picture->width, h = picture->height;
    if (!place || w <= 0 || h <= 0) continue;
    GLuint frame = 0;
    std::array<GLuint, 2> buffers{};
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glGenRenderbuffers(2, buffers.data());
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    // Stencil is needed besides depth, because the scene pass uses it to darken each shadowed
    // pixel only once.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
      glViewport(0, 0, w, h);
      scene_->drawPicture(*place, w, h);
      std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
      // Seen through a camera the picture is opaque, whatever blending left in its alpha.
      for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
      textures_->keep(picture, rgba);
    }
    // Also reached when the framebuffer is incomplete: that picture is not kept, but its GL
    // objects are still released.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, buffers.data());
    glDeleteFramebuffers(1, &frame);
  }
}

// Reads whichever framebuffer is bound, so call it after draw while the frame is still there.
std::vector<std::uint8_t> Renderer::readPixels(int width, int height) const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL reads bottom-up; pictures run top-down.
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = height - 1; y >= 0; --y) {
    // With width 2 and height 3, y starts at 2 and row points at byte 16, the top row; each pixel
    // then gives three of its four bytes, dropping alpha.
    const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) rgb.insert(rgb.end(), row + x * 4, row + x * 4 + 3);
  }
  return rgb;
}
