#pragma once

#include "engine/core/component.h"

// Keeps its object alive across scene loads.
class DontDestroy : public eng::Behaviour<DontDestroy> {
 public:
  void start() override;
};
