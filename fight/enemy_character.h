#pragma once

#include <memory>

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
struct Material;
class MeshFilter;
}  // namespace eng

// One spawned enemy: dressed by kind, waits at its distance, comes in when
// selected, attacks in windows, retreats when weakened, reacts, dies, fades.
class EnemyCharacter : public eng::Behaviour<EnemyCharacter> {
 public:
  eng::Ref<eng::GameObject> player;  // the fighter; its transform is what the enemy follows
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
  bool fromLeft = false;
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
  float distance = 6.5f;
  std::shared_ptr<eng::Material> mat;
  int selectedWeapon = 0;
  // The body the player's limbs strike, switched off at death.
  eng::Ref<eng::Collider> bodyCollider;

  static void bindMethods(eng::Methods<EnemyCharacter>& m);

  void onEnable() override;
  void start() override;
  void update() override;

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

  EnemyLegs legs_;
};
