#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/look/mesh.h"

namespace eng {

// Holds the mesh that the object's renderer draws.
class MeshFilter : public Behaviour<MeshFilter> {
 public:
  std::shared_ptr<const Mesh> mesh;
};

}  // namespace eng
