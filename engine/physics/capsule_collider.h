#pragma once

#include "engine/physics/collider.h"

namespace eng {

// A fighter's body: a cylinder with round ends along one local axis
// (0 = x, 1 = y, 2 = z). `height` runs from tip to tip; a capsule shorter
// than its diameter is a ball.
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  WorldShape worldShape() const override;
  void describe(nlohmann::json& out) const override;
};

}  // namespace eng
