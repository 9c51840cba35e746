#pragma once

#include <memory>

#include "engine/core/component.h"
#include "fight/enemy_body.h"
#include "fight/enemy_enums.h"
#include "fight/enemy_legs.h"
#include "fight/kicks.h"

namespace eng {
struct Material;
}  // namespace eng

// One spawned enemy: dressed by kind, waits at its distance, comes in when
// selected, attacks in windows, retreats when weakened, reacts, dies, fades.
class EnemyCharacter : public eng::Behaviour<EnemyCharacter>, public EnemyBody {
  // First of its own fields, on the cache line of the body's walking fields.
  EnemyLegs legs_;

 public:
  bool fromLeft = false;
  float distance = 6.5f;
  std::shared_ptr<eng::Material> mat;
  int selectedWeapon = 0;

  static void bindMethods(eng::Methods<EnemyCharacter>& m);

  void onEnable() override;
  void start() override;
  void update() override;
  // Only what a frame of a waiting body reads: the flags, and the fields
  // that steer its walk.
  void prefetch() const override;

  void GotHit(kicks _kick, float damage);
  void GiveHit();
  void MoveBack(float Dis);
  void SetColliders(bool status);
  void After2();
  void AfterDead();
  eng::Routine changeAlpha();

 private:
  void wearOwnClothes(const std::shared_ptr<eng::Material>& clothes);
  void dress();
  void movementStep();
  void attackDecision();
  bool retreat();
  void startAttack();
  void die(kicks kick);
  // x of a point `offset` from the player toward this enemy's side.
  float besidePlayer(float offset) const;
  glm::vec3 playerPosition() const;
};
