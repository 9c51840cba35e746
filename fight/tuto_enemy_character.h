#pragma once

#include "engine/core/component.h"
#include "fight/enemy_body.h"
#include "fight/enemy_enums.h"
#include "fight/enemy_legs.h"
#include "fight/kicks.h"

// A sparring partner of the tutorial: dressed like an enemy, it walks to
// its place beside the fighter and holds it, never selected, never striking.
class TutoEnemyCharacter : public eng::Behaviour<TutoEnemyCharacter>, public EnemyBody {
 public:
  float distance = 4.0f;

  static void bindMethods(eng::Methods<TutoEnemyCharacter>& m);

  void onEnable() override;
  void start() override;
  void update() override;

  void GotHit(kicks _kick, float damage);
  void GiveHit();
  void SetColliders(bool status);
  void After2();
  void AfterDead();

 private:
  void dress();
  void movementStep();
  float besidePlayer(float offset) const;

  bool fromLeft = false;
  EnemyLegs legs_;
};
