/*
 * Sets up three GL sampler objects on construction and deletes them on destruction, so both need
 * the context current.
 */
#include "app/window/render_samplers.h"

namespace {

GLuint makeSampler(GLint wrap, GLint minFilter) {
  GLuint s = 0;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return s;
}

}  // namespace

// Text filters without mip levels: a mipmap filter on a single-level texture would leave it
// incomplete and sample black.
RenderSamplers::RenderSamplers()
    : surface_(makeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR)),
      picture_(makeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_LINEAR)),
      text_(makeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR)) {}

RenderSamplers::~RenderSamplers() {
  glDeleteSamplers(1, &surface_);
  glDeleteSamplers(1, &picture_);
  glDeleteSamplers(1, &text_);
}
