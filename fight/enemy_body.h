#pragma once

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "fight/enemy_enums.h"
#include "fight/kicks.h"

namespace eng {
class Animator;
class Collider;
class MeshFilter;
class Transform;
}  // namespace eng

class EnemyLegs;

// What an enemy and the tutorial's sparring partner both are: the fields of
// a fighter on the enemies' side, under the names the game gives them.
struct EnemyBody {
  eng::Ref<eng::Animator> _self;
  float healthVal = 100.0f;
  float minDistancePlayer = 1.3f;
  float waitTime = 2.5f;
  float canMoveBackFor = 0.0f;
  float strength = 10.0f;
  eng::Ref<eng::Collider> handcollider1;
  eng::Ref<eng::Collider> handCollider2;
  HitReaction _hitReact = HitReaction::OnHeadHeavy;
  float currentMoveBack = 0.0f;
  float waitTimeForEscape = 0.0f;
  bool canHitNow = false;
  bool weaponIsThere = false;
  eng::Ref<eng::MeshFilter> weapon;
  enemyType _type = enemyType::_enemy1;
  int selectedTextureType = 0;
  eng::Ref<eng::GameObject> mainMesh;
  eng::Ref<eng::GameObject> extraMesh;
  // The body the player's limbs strike, switched off at death.
  eng::Ref<eng::Collider> bodyCollider;
  // What every body of a crowd reads each frame as it walks, side by side
  // and last, next to the fields of the body's own class.
  eng::Ref<eng::GameObject> player;  // the fighter; its transform is what the enemy follows
  glm::vec3 target{0.0f};
  float speed = 2.5f;
  float y = 0.0f;
  float z = 0.0f;
  float currentTime = 0.0f;
  enemycharacterState _state = enemycharacterState::idle;
  bool dead = false;

  // The steps an enemy and the sparring partner take alike. Which side of
  // the fighter a body stands on is its own (`fromLeft`), so it is passed in.
  // The point `offset` along x from the fighter, on this body's side.
  float besidePlayer(float offset, bool fromLeft) const;
  // Faces the fighter and heads for the fighting distance at the body's own
  // height and depth; returns whether it stands left of the fighter.
  bool takeStance(eng::Transform& body);
  // Armed bodies swing attacks 4 to 6, bare-handed ones 0 to 3, for the whole fight.
  void chooseAttack();
  void showReaction(kicks kick, bool fromLeft);
  // Death animation by the finishing blow, frozen, out of reach.
  void fall(kicks kick, EnemyLegs& legs);
};
