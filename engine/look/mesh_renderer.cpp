/*
 * Clones the shared material on the first material() call, or makes a default one when none is
 * set, and reuses it afterwards.
 */
#include "engine/look/mesh_renderer.h"

#include <nlohmann/json.hpp>

namespace eng {

Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *sharedMaterial;
}

void MeshRenderer::describe(nlohmann::json& out) const {
  if (sharedMaterial) out["shader"] = sharedMaterial->shader;
}

}  // namespace eng
