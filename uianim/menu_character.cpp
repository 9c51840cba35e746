/*
 * Two handlers, bound by name, send the fighter to its stand and pass its flip hit to the stage's
 * hook.
 */
#include "uianim/menu_character.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "uianim/menu_stage_hooks.h"

void MenuCharacter::bindMethods(eng::Methods<MenuCharacter>& m) {
  m.add("Onjump", &MenuCharacter::Onjump);
  m.add("HitParticleOnFlipHit", &MenuCharacter::HitParticleOnFlipHit);
}

// The fighter leaves whatever carried it in and lands on the stand.
void MenuCharacter::Onjump() {
  // Unparented first, so the old parent's motion no longer carries the fighter during the tween.
  gameObject().setParent(nullptr, true);
  eng::moveTo(gameObject(), {.x = -2.29f, .y = 30.0f, .z = 16.5f, .time = 0.5f, .ease = eng::EaseType::linear});
}

void MenuCharacter::HitParticleOnFlipHit() {
  // Calling an empty std::function throws, hence the test.
  if (MenuStageHooks::hitParticles) MenuStageHooks::hitParticles();
}
