#pragma once

#include "engine/core/component.h"

namespace eng {

// Marks a blow's effect for the renderer: while it is fresh the camera
// shakes by `shake` metres and whatever stands within `reach` of it flashes.
// It changes nothing in the game; the picture alone feels the blow.
class Impact : public Behaviour<Impact> {
 public:
  float shake = 0.04f;
  float reach = 0.5f;
};

}  // namespace eng
