#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/look/material.h"

namespace eng {

// Draws the object's mesh with a material. material() gives this renderer
// its own copy of the shared material the first time it is asked, so a
// fading enemy never fades its neighbours.
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  std::shared_ptr<Material> sharedMaterial;

  MeshRenderer() = default;
  // A copy (a spawned enemy) shares the template's material until it asks
  // for its own.
  MeshRenderer(const MeshRenderer& other) : Behaviour(other), sharedMaterial(other.sharedMaterial) {}

  Material& material();
  const Material* currentMaterial() const { return sharedMaterial.get(); }
  void describe(nlohmann::json& out) const override;

 private:
  bool ownsMaterial_ = false;
};

}  // namespace eng
