/*
 * Collects triangles in memory and draws them together while transform, texture and sampler stay
 * the same. begin() and setTexture() flush what is pending before they change that state, so
 * vertices are drawn with the settings they were added under. The last batch has no later change
 * to push it out, so the caller must end with flush().
 */
#include "app/window/quad_batch.h"

#include <cstddef>

namespace {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  outColor = texture(uTexture, vUv) * vColor;
}
)";

// One float attribute of the interleaved vertices.
void attribute(GLuint index, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(QuadBatch::Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

// `transformAt_` is looked up in `shader_`, so the class must declare `shader_` before it.
QuadBatch::QuadBatch() : shader_("sprite", kVertex, kFragment), transformAt_(shader_.uniform("uTransform")) {
  shader_.use();
  // Texture unit 0, the one flush() binds to.
  GlShader::set(shader_.uniform("uTexture"), 0);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The pointers record the buffer bound at this moment, so it has to be bound first.
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
  vertices_.reserve(4096);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::begin(const glm::mat4& transform) {
  flush();
  shader_.use();
  GlShader::set(transformAt_, transform);
}

void QuadBatch::setTexture(GLuint texture, GLuint sampler) {
  // Repeating the current pair costs nothing, so sprites sharing a texture stay in one draw.
  if (texture == texture_ && sampler == sampler_) return;
  flush();
  texture_ = texture;
  sampler_ = sampler;
}

void QuadBatch::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
}

void QuadBatch::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // The corners must run around the edge, as a-c is the shared diagonal; a quad adds six vertices.
  triangle(a, b, c);
  triangle(a, c, d);
}

void QuadBatch::flush() {
  if (vertices_.empty()) return;
  shader_.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindSampler(0, sampler_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Replaces the buffer's whole storage, so batches may differ in size.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // Clearing keeps the vector's capacity for the next batch.
  vertices_.clear();
}
