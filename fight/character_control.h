/*
 * Declares the fighter the player controls, a component that is also the receiver of swipes. Enemy
 * code reaches it through the static _instance: it copies the health of the enemy being fought
 * into selectedEnemyHealth, checks _state before swinging, and lands its blows through GotHit.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "fight/kicks.h"
#include "input/swipe_receiver.h"
#include "input/swipes.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

// The player's fighter: turns gestures into moves, walks to its target,
// retargets the enemy in its sight line, takes blows and dies.
class CharacterControl : public eng::Behaviour<CharacterControl>, public SwipeReceiver {
 public:
  // Holds the one registered fighter and may be null, which the enemies' hit and health code tests
  // for. EnemyManager::CreateEnemy reads the position straight through it, so a fighter must be
  // registered by then.
  static CharacterControl* _instance;

  eng::Ref<eng::Animator> _self;
  bool takenSwipe = false;
  float swipeTimeVal = 0.0f;
  bool isMineControl = false;
  // A pushed copy, not a live view: EnemyManager::select writes it when choosing an enemy,
  // EnemyBody::showReaction after a blow, and EnemyBody::fall sets it to 0.
  float selectedEnemyHealth = 0.0f;
  eng::Ref<eng::GameObject> handCollider1;
  eng::Ref<eng::GameObject> handCollider2;
  eng::Ref<eng::GameObject> legCollider1;
  eng::Ref<eng::GameObject> legCollider2;
  float speed = 2.0f;
  float damage = 20.0f;
  glm::vec3 target{0.0f};
  eng::Ref<eng::GameObject> lineCastTarget;
  playercharacterState _state = playercharacterState::playing;
  kicks selectedKick = kicks::empty;
  float waitTimetoHit = 0.5f;
  bool canHit = false;
  float playerhealthVal = 100.0f;
  float tVelocity = 0.0f;
  bool upAlso = false;
  bool showIntro = false;
  // The body that enemies' hands strike and that StopCollider switches off.
  eng::Ref<eng::Collider> bodyCollider;

  static void bindMethods(eng::Methods<CharacterControl>& m);

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

  bool takesSwipes() const override;
  void TakeInputSwipe(swipes swipe) override;
  void raiseUpFlag() override { upAlso = true; }
  void faceScreenHalf(bool left) override;
  void SetColliders(bool hands, bool legs);
  // Takes whole points: EnemyCharacter::GiveHit casts its float strength, so 12.7 arrives as 12.
  void GotHit(int val);
  void Dead();
  void MovePlayer(float val);
  void SetControlValue(bool value);
  void StopCollider();
  void StartCollider();
  void OnPunch();
  void After();
  void AfterSomeTime();

 private:
  bool inputGateCloses() const;
  bool tutorialStepAccepts(swipes swipe) const;
  bool finishing() const;
  void face(float yaw);
  void playMove(kicks kick);
  void lockFor(float seconds);
  void swipeSide(bool toRight);
  void tapSide(bool toRight);
  void finishFacing(bool toRight);
  void smoothTimeScale();
  void retargetInSight();
};
