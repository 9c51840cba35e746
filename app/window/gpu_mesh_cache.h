#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/look/mesh.h"

// The GL buffers of the game's meshes, uploaded once per mesh. Like the
// texture cache, an entry keeps its mesh alive and is dropped when the game
// holds the mesh no more.
class GpuMeshCache {
 public:
  struct Buffers {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    eng::BoundingSphere bounds;  // in the mesh's own space
  };

  GpuMeshCache() = default;
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;
  ~GpuMeshCache();

  // Attribute 0 is the position, 1 the normal, 2 the texture coordinate.
  const Buffers& get(const std::shared_ptr<const eng::Mesh>& mesh);
  void collect();

 private:
  struct Entry {
    std::shared_ptr<const eng::Mesh> source;
    Buffers buffers;
  };
  static void release(const Buffers& b);
  std::unordered_map<const eng::Mesh*, Entry> entries_;
};
