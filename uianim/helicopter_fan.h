#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

// A part that spins about its own up axis, at the same speed whatever the
// frame rate.
class HelicopterFan : public eng::Behaviour<HelicopterFan> {
 public:
  float speed = 0.0f;  // degrees per second

  void update() override;

 private:
  // The turn of one frame, worked out again only when the frame's turn changes.
  std::optional<float> turnDegrees_;
  glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
};
