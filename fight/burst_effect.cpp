/*
 * Starts two tweens and a delayed call over the same lifetime, so the object is destroyed as its
 * growth and fade end.
 */
#include "fight/burst_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

void BurstEffect::bindMethods(eng::Methods<BurstEffect>& m) { m.add("Vanish", &BurstEffect::Vanish); }

void BurstEffect::start() {
  // With growTo 2, a scale of 0.5 ends at 1.
  const glm::vec3 s = transform().localScale() * growTo;
  eng::scaleTo(gameObject(), {.x = s.x, .y = s.y, .z = s.z, .time = lifetime, .ease = eng::EaseType::easeOutCubic});
  eng::fadeTo(gameObject(), {.alpha = 0.0f, .time = lifetime, .ease = eng::EaseType::easeInQuad});
  invoke("Vanish", lifetime);
}

void BurstEffect::Vanish() { eng::destroy(gameObject()); }
