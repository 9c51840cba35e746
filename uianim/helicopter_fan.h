#pragma once

#include "engine/core/component.h"

// A part that spins about its own up axis, at the same speed whatever the
// frame rate.
class HelicopterFan : public eng::Behaviour<HelicopterFan> {
 public:
  float speed = 0.0f;  // degrees per second

  void update() override;
};
