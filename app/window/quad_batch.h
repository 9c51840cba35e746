#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include <glm/glm.hpp>

#include "app/window/gl_shader.h"

// Textured, tinted triangles gathered and drawn together while the texture
// stays the same: UI pictures, texts, fills and 3D texts.
class QuadBatch {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
  };

  QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  // Starts drawing with positions mapped to clip space by `transform`.
  void begin(const glm::mat4& transform);
  void setTexture(GLuint texture, GLuint sampler);
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Corners in order around the quad.
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void flush();

 private:
  GlShader shader_;
  GLint transformAt_;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
  std::vector<Vertex> vertices_;
  GLuint texture_ = 0;
  GLuint sampler_ = 0;
};
