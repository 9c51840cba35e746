#pragma once

#include "engine/core/component.h"

// A spark of a blow: puffs up, fades and removes itself.
class BurstEffect : public eng::Behaviour<BurstEffect> {
 public:
  float growTo = 2.0f;    // scale reached, times the template's
  float lifetime = 0.35f;  // seconds of game time

  static void bindMethods(eng::Methods<BurstEffect>& m);

  void start() override;
  void Vanish();
};
