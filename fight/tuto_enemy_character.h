#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "fight/enemy_enums.h"
#include "fight/enemy_legs.h"
#include "fight/kicks.h"

namespace eng {
class Animator;
class Collider;
class MeshFilter;
}  // namespace eng

// A sparring partner of the tutorial: dressed like an enemy, it walks to
// its place beside the fighter and holds it, never selected, never striking.
class TutoEnemyCharacter : public eng::Behaviour<TutoEnemyCharacter> {
 public:
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::Animator> _self;
  float healthVal = 100.0f;
  glm::vec3 target{0.0f};
  bool dead = false;
  float minDistancePlayer = 1.3f;
  float waitTime = 2.5f;
  float canMoveBackFor = 0.0f;
  float strength = 10.0f;
  float currentTime = 0.0f;
  eng::Ref<eng::Collider> handcollider1;
  eng::Ref<eng::Collider> handCollider2;
  HitReaction _hitReact = HitReaction::OnHeadHeavy;
  float speed = 2.5f;
  float y = 0.0f;
  float z = 0.0f;
  float currentMoveBack = 0.0f;
  float waitTimeForEscape = 0.0f;
  enemycharacterState _state = enemycharacterState::idle;
  bool canHitNow = false;
  bool weaponIsThere = false;
  eng::Ref<eng::MeshFilter> weapon;
  enemyType _type = enemyType::_enemy1;
  int selectedTextureType = 0;
  eng::Ref<eng::GameObject> mainMesh;
  eng::Ref<eng::GameObject> extraMesh;
  float distance = 4.0f;
  eng::Ref<eng::Collider> bodyCollider;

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
