#pragma once

#include "engine/core/component.h"

// The menu fighter's animation-event hooks: the jump onto the stand and the
// flip hit of the intro.
class MenuCharacter : public eng::Behaviour<MenuCharacter> {
 public:
  static void bindMethods(eng::Methods<MenuCharacter>& m);

  void Onjump();
  void HitParticleOnFlipHit();
};
