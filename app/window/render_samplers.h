#pragma once

#include <GLES3/gl3.h>

// How textures are read: tiled and mip-mapped on 3D surfaces, clamped on UI
// pictures, and plain linear for texts (which have no mip levels).
class RenderSamplers {
 public:
  RenderSamplers();
  RenderSamplers(const RenderSamplers&) = delete;
  RenderSamplers& operator=(const RenderSamplers&) = delete;
  ~RenderSamplers();

  GLuint surface() const { return surface_; }
  GLuint picture() const { return picture_; }
  GLuint text() const { return text_; }

 private:
  GLuint surface_ = 0;
  GLuint picture_ = 0;
  GLuint text_ = 0;
};
