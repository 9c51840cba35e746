#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CharacterControl;
class EnemyCharacter;

// A hand or leg trigger: decides whether a touch is a blow, on whom, and
// what follows (score, sounds, effects, damage).
class HandCollider : public eng::Behaviour<HandCollider> {
 public:
  bool enemy = false;
  bool leg = false;
  eng::Ref<CharacterControl> _instance;
  eng::Ref<EnemyCharacter> _enemyChar;
  bool gotHit = false;
  static bool specialHit;

  static void bindMethods(eng::Methods<HandCollider>& m);

  void start() override;
  void onTriggerEnter(eng::Collider& other) override;
  void After();

 private:
  void enemyHandTouched(eng::Collider& other);
  void playerLimbTouched(eng::Collider& other);
  glm::vec3 effectPoint() const;
  bool sameTagAsRoot(const eng::Collider& other) const;
};
