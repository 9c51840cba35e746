#pragma once

#include "engine/physics/collider.h"

namespace eng {

// An oriented box: the fighters' hand and leg triggers.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 size{1.0f};

  WorldShape worldShape() const override;
  void describe(nlohmann::json& out) const override;
};

}  // namespace eng
