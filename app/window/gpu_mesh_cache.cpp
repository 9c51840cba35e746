/*
 * Uploads each mesh on its first get and returns the same buffers from then on, so later changes
 * to a mesh are not picked up. The vertex data is interleaved into one buffer, and the indices are
 * filtered before they go into another. Entries are keyed by the mesh's address and share its
 * ownership, so that address cannot be reused while an entry lives. collect drops the entries
 * nobody else holds; it and the destructor need the GL context to be current.
 */
#include "app/window/gpu_mesh_cache.h"

#include <cstddef>
#include <vector>

namespace {

// Uploaded as raw bytes, so this layout is also the buffer's: the stride and offsets given to GL
// are taken from it.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  glm::vec4 color;
  float bend;
};

// One float attribute of the interleaved vertices.
void attribute(GLuint index, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(index);
  // GL records the buffer bound to GL_ARRAY_BUFFER at this call, so the vertex buffer must be
  // bound before it.
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

std::vector<Vertex> interleave(const eng::Mesh& m) {
  std::vector<Vertex> out(m.positions.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i].position = m.positions[i];
    // A mesh made without normals or uvs still draws, lit from above.
    out[i].normal = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
    out[i].uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.0f);
    out[i].color = i < m.colors.size() ? m.colors[i] : glm::vec4(1.0f);
    out[i].bend = i < m.bend.size() ? m.bend[i] : 0.0f;
  }
  return out;
}

// Indices that point past the vertices would read outside the buffer.
std::vector<std::uint32_t> validIndices(const eng::Mesh& m) {
  std::vector<std::uint32_t> out;
  out.reserve(m.indices.size());
  // Rounds down to whole triangles: 7 indices give 6, and the leftover one is dropped.
  const std::size_t n = m.indices.size() / 3 * 3;
  for (std::size_t i = 0; i < n; i += 3) {
    // One bad index drops its whole triangle, which keeps the others in step.
    const bool inside = m.indices[i] < m.positions.size() && m.indices[i + 1] < m.positions.size() &&
                        m.indices[i + 2] < m.positions.size();
    if (inside) out.insert(out.end(), m.indices.begin() + static_cast<std::ptrdiff_t>(i),
                           m.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  return out;
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, entry] : entries_) release(entry.buffers);
}

void GpuMeshCache::release(const Buffers& b) {
  glDeleteVertexArrays(1, &b.vertexArray);
  glDeleteBuffers(1, &b.vertices);
  glDeleteBuffers(1, &b.indices);
}

const GpuMeshCache::Buffers& GpuMeshCache::get(const std::shared_ptr<const eng::Mesh>& mesh) {
  auto it = entries_.find(mesh.get());
  if (it != entries_.end()) return it->second.buffers;

  const std::vector<Vertex> vertices = interleave(*mesh);
  const std::vector<std::uint32_t> indices = validIndices(*mesh);
  Buffers b;
  glGenVertexArrays(1, &b.vertexArray);
  glBindVertexArray(b.vertexArray);
  glGenBuffers(1, &b.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &b.indices);
  // This binding is stored in the bound vertex array, so drawing needs to bind only that array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 4, offsetof(Vertex, color));
  attribute(4, 1, offsetof(Vertex, bend));
  glBindVertexArray(0);
  b.indexCount = static_cast<GLsizei>(indices.size());
  b.bounds = eng::boundingSphere(*mesh);
  // References into an unordered_map survive later inserts, so the result stays valid until
  // collect drops the entry.
  return entries_.emplace(mesh.get(), Entry{mesh, b}).first->second.buffers;
}

void GpuMeshCache::collect() {
  std::erase_if(entries_, [](const auto& item) {
    // A count of 1 means the cache's own pointer is the last one.
    if (item.second.source.use_count() > 1) return false;
    release(item.second.buffers);
    return true;
  });
}
