#pragma once

#include "engine/physics/collider.h"

namespace eng {

// A ball; under uneven scale it takes the largest scale of its object.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;

  WorldShape worldShape() const override;
  void describe(nlohmann::json& out) const override;
};

}  // namespace eng
