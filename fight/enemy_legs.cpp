/*
 * Moves an enemy toward its target and keeps the run animations in step with that movement.
 * EnemyLegs::step compares position and target, changes the animator flags only when a run begins
 * or ends, and reports both moments through the caller's state. The free functions map a kick to
 * its reaction, death animation and fade delay, and a kind and texture to whether the extra mesh
 * is hidden.
 */
#include "fight/enemy_legs.h"

#include <cstring>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace {
constexpr const char* runNames[2] = {"Run", "BackRun"};
}

void EnemyLegs::step(eng::Transform& body, glm::vec3& target, bool fromLeft, float speed,
                     const eng::Ref<eng::Animator>& animator, enemycharacterState& state, float& stamp) {
  const glm::vec3 pos = body.position();
  // Overwrites the caller's target height, so distance and movement ignore any difference in y.
  target.y = pos.y;
  // The half unit governs only the animation; the body still glides on to the exact target below.
  if (glm::distance(pos, target) > 0.5f) {
    // A body on the left at x 3.5 with its target at 8.7 runs forward; at 8.7 with its target at
    // 3.5 it backs away.
    const bool towardPlayer = fromLeft ? target.x > pos.x : target.x < pos.x;
    const int run = towardPlayer ? 0 : 1;
    if (!running_[run]) {
      state = enemycharacterState::run;
      running_[run] = true;
      if (eng::Animator* moves = animator.get()) moves->setBool(runNames[run], true);
    }
  } else {
    // Both flags are checked because a body that turned around midway has set the second without
    // clearing the first.
    for (int run = 0; run < 2; ++run) {
      if (!running_[run]) continue;
      state = enemycharacterState::idle;
      // The caller's stamp restarts on arrival, not on departure.
      stamp = eng::time().now();
      running_[run] = false;
      if (eng::Animator* moves = animator.get()) moves->setBool(runNames[run], false);
    }
  }
  const glm::vec3 next = eng::moveTowards(pos, target, speed * eng::time().deltaTime());
  // A body standing at its place is left as it is, so the world matrices of
  // it and its limbs stay built: a crowd waiting in line costs no rebuilds.
  if (body.parent() || std::memcmp(&next, &pos, sizeof next) != 0) body.setPosition(next);
}

void EnemyLegs::stopRunning(eng::Animator* animator) {
  running_[0] = false;
  if (animator) animator->setBool("Run", false);
}

HitReaction reactionTo(kicks kick) {
  if (kick == kicks::LegMiddle3) return HitReaction::OnStomockHeavy1;
  if (kick == kicks::ToCenterPoint) return HitReaction::OncenterPoint;
  return HitReaction::OnHeadHeavy3;
}

int deathNumberFor(kicks kick) {
  if (kick == kicks::BackFlipHit || kick == kicks::FinishMoveHands) return 1;
  if (kick == kicks::ToCenterPoint) return 2;
  return 0;
}

// Counted from the moment of death, as the delay before fading starts.
float fadeDelayFor(kicks kick) { return kick == kicks::ToCenterPoint ? 4.0f : 2.0f; }

// Some clothes are cut without the extra jacket or shirt.
bool hidesExtraMesh(enemyType type, int texture) {
  switch (type) {
    case enemyType::_enemy2:
      return texture == 1 || texture == 2;
    case enemyType::_enemy3:
      return texture == 2;
    case enemyType::_enemy4:
    case enemyType::_enemy5:
      return texture == 1;
    case enemyType::_enemy1:
      break;
  }
  return false;
}
