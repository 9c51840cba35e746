#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "fight/enemy_enums.h"
#include "fight/kicks.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

// How an enemy walks to its target along the fight line, running toward the
// fighter and backing away from him. It keeps its own copy of the "Run" and
// "BackRun" flags, the only writer of both, so a frame asks the animator
// nothing.
class EnemyLegs {
 public:
  // One movement step; `state` and `stamp` change as the run starts or ends.
  // The animator is looked up only when a run starts or ends.
  void step(eng::Transform& body, glm::vec3& target, bool fromLeft, float speed, const eng::Ref<eng::Animator>& animator,
            enemycharacterState& state, float& stamp);
  // A falling body stops running.
  void stopRunning(eng::Animator* animator);

 private:
  bool running_[2] = {false, false};  // "Run", "BackRun"
};

// What a blow or a fall looks like on an enemy, for the real ones and the dummy.
HitReaction reactionTo(kicks kick);
int deathNumberFor(kicks kick);
float fadeDelayFor(kicks kick);
bool hidesExtraMesh(enemyType type, int texture);
