/*
 * Drives the player's fighter from swipes to blows and damage. TakeInputSwipe passes a swipe
 * through the input gate and, in the tutorial, the current step, then switches on the striking
 * limbs, shifts `target`, starts an animation and locks further swipes. update() releases the
 * lock, picks the enemy in sight and moves the body towards `target`, so moves change `target` and
 * not the position. When the last enemy is within one blow, a kick or punch becomes a slow-motion
 * finish. GotHit takes damage and ends in Dead, after which update() does nothing.
 */
#include "fight/character_control.h"

#include "audio/audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/hand_collider.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "progress/equipment.h"
#include "progress/static_variables.h"

CharacterControl* CharacterControl::_instance = nullptr;

namespace {

constexpr float faceLeft = -90.0f;
constexpr float faceRight = 90.0f;

TutorialManager* tutorial() {
  GameManager* gm = GameManager::_instance;
  return gm ? gm->_tutoManager.get() : nullptr;
}

EnemyCharacter* selectedEnemy() {
  EnemyManager* roster = EnemyManager::_instance;
  return roster ? roster->selectedEnemy.get() : nullptr;
}

bool objectActive(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

// invoke() finds a method by these strings, as start() does with "After", so a string and its
// callers must change together.
void CharacterControl::bindMethods(eng::Methods<CharacterControl>& m) {
  m.add("After", &CharacterControl::After);
  m.add("AfterSomeTime", &CharacterControl::AfterSomeTime);
  m.add("MovePlayer", &CharacterControl::MovePlayer);
  m.add("SetControlValue", &CharacterControl::SetControlValue);
  m.add("StopCollider", &CharacterControl::StopCollider);
  m.add("StartCollider", &CharacterControl::StartCollider);
  m.add("OnPunch", &CharacterControl::OnPunch);
  m.add("Dead", &CharacterControl::Dead);
}

// The first fighter enabled holds both slots; onDisable clears a slot only if this fighter holds
// it, so a second one cannot evict it.
void CharacterControl::onEnable() {
  if (!_instance) _instance = this;
  if (!SwipeReceiver::active) SwipeReceiver::active = this;
}

void CharacterControl::onDisable() {
  if (_instance == this) _instance = nullptr;
  if (SwipeReceiver::active == this) SwipeReceiver::active = nullptr;
}

bool CharacterControl::takesSwipes() const { return !GameManager::fightDecided(); }

void CharacterControl::faceScreenHalf(bool left) { transform().setEulerAngles({0.0f, left ? -90.0f : 90.0f, 0.0f}); }

void CharacterControl::start() {
  SetColliders(false, false);
  _self = gameObject().getComponentInChildren<eng::Animator>();
  if (!bodyCollider) bodyCollider = gameObject().getComponent<eng::Collider>();
  playerhealthVal = 100.0f;
  // Swipes stay locked for the first 3 seconds. canHit is set at 3 seconds too, or at 4 in the
  // tutorial.
  invoke("After", 3.0f);
  takenSwipe = true;
  swipeTimeVal = eng::time().now() + 3.0f;
  if (showIntro && _self) _self->setTrigger("ShowIntro");
}

void CharacterControl::After() {
  if (!StaticVariables::tutorialRunning()) {
    canHit = true;
  } else {
    invoke("AfterSomeTime", 1.0f);
  }
  // The bonus is added to `damage`, so this must run once per fight. A GameManager must exist by
  // then.
  damage += static_cast<float>(equipment::damagePerStrength * GameManager::_instance->currentStrength);
}

void CharacterControl::AfterSomeTime() { canHit = true; }

void CharacterControl::update() {
  if (_state == playercharacterState::dead) return;
  smoothTimeScale();
  // The lock ends strictly after its time, so a swipe on the exact frame is still dropped.
  if (eng::time().now() > swipeTimeVal) takenSwipe = false;
  retargetInSight();
  eng::Transform& t = transform();
  t.setPosition(eng::moveTowards(t.position(), target, speed * eng::time().deltaTime()));
}

// An open pause, exit or story panel holds time at 0 each frame. Otherwise the scale eases back to
// normal, which is also what ends the 0.5 slow motion of a finish.
void CharacterControl::smoothTimeScale() {
  eng::Time& time = eng::time();
  const UiManager* ui = GameManager::_instance ? GameManager::_instance->_uiManager.get() : nullptr;
  if (ui && (objectActive(ui->pauseUi) || objectActive(ui->exitUi) || objectActive(ui->storyUi))) {
    time.setTimeScale(0.0f);
    return;
  }
  time.easeTimeScaleToNormal(tVelocity, 2.0f);
}

// A line that hits nothing, or something not tagged Enemy, leaves the earlier selection in place.
void CharacterControl::retargetInSight() {
  EnemyManager* roster = EnemyManager::_instance;
  if (!roster || !lineCastTarget) return;
  const auto hit = eng::physics().linecast(transform().position(), lineCastTarget->transform().position());
  if (!hit || !hit->collider->compareTag("Enemy")) return;
  EnemyCharacter* seen = hit->collider->gameObject().getComponent<EnemyCharacter>();
  // A tagged body without an enemy behind it (a training dummy) is no target.
  if (seen && roster->selectedEnemy.get() != seen) roster->selectedEnemy = seen;
}

bool CharacterControl::inputGateCloses() const {
  if (_state == playercharacterState::dead && canHit) return true;
  if (takenSwipe) return true;
  return StaticVariables::tutorialRunning() && TutorialManager::tutoDone;
}

// An upward diagonal step needs upAlso besides the sideways swipe: leftUp refuses a plain left.
// Down never gets here, as TakeInputSwipe lets it past the tutorial.
bool CharacterControl::tutorialStepAccepts(swipes swipe) const {
  const TutorialManager* tuto = tutorial();
  if (!tuto) return false;
  const direcctionForTuto step = tuto->_direction;
  switch (swipe) {
    case swipes::left:
      return step == direcctionForTuto::left || (step == direcctionForTuto::leftUp && upAlso);
    case swipes::right:
      return step == direcctionForTuto::right || (step == direcctionForTuto::rightUp && upAlso);
    case swipes::up:
      return step == direcctionForTuto::up;
    case swipes::tapLeft:
      return step == direcctionForTuto::tapLeft;
    case swipes::tapRight:
      return step == direcctionForTuto::tap;
    default:
      return false;
  }
}

void CharacterControl::TakeInputSwipe(swipes swipe) {
  if (inputGateCloses()) return;
  if (swipe == swipes::tapRight) face(faceRight);
  if (StaticVariables::tutorialRunning() && swipe != swipes::down) {
    if (!tutorialStepAccepts(swipe)) return;
    tutorial()->ClearTextAndImage();
  }
  switch (swipe) {
    case swipes::left:
    case swipes::right:
      swipeSide(swipe == swipes::right);
      break;
    case swipes::up:
      SetColliders(false, true);
      lockFor(1.0f);
      target.x += 0.1f;
      playMove(kicks::ToCenterPoint);
      break;
    case swipes::tapLeft:
    case swipes::tapRight:
      tapSide(swipe == swipes::tapRight);
      break;
    case swipes::down:
      if (_self) _self->setTrigger("Crouch");
      break;
    default:
      break;
  }
  if (!takenSwipe) {
    takenSwipe = true;
    // waitTimetoHit was set by the move above; Crouch sets none and reuses the last one. A kick at
    // 10.0 with 0.5 blocks swipes until the first update after 10.5.
    swipeTimeVal = eng::time().now() + waitTimetoHit;
  }
  upAlso = false;
}

// True when one blow would fell the last enemy: with damage 20 and one enemy left, health 15 or 20
// finishes, 21 and 0 do not. True also guarantees a selected enemy, which the finishing branches
// dereference.
bool CharacterControl::finishing() const {
  const EnemyManager* roster = EnemyManager::_instance;
  // Only a selected enemy can be frozen for the finish.
  return roster && roster->selectedEnemy && selectedEnemyHealth <= damage && selectedEnemyHealth > 0.0f &&
         roster->_enemies.size() == 1;
}

void CharacterControl::swipeSide(bool toRight) {
  SetColliders(false, true);
  face(toRight ? faceRight : faceLeft);
  const float step = toRight ? 1.0f : -1.0f;
  if (!finishing()) {
    lockFor(0.5f);
    target.x += 0.1f * step;
    playMove(upAlso ? kicks::SpecialLegUp : kicks::LegMiddle3);
    return;
  }
  lockFor(2.0f);
  target.x += 0.2f * step;
  playMove(kicks::BackFlipHit);
  HandCollider::specialHit = true;
  eng::time().setTimeScale(0.5f);
  finishFacing(toRight);
  selectedEnemy()->MoveBack(1.3f);
}

void CharacterControl::tapSide(bool toRight) {
  SetColliders(true, false);
  face(toRight ? faceRight : faceLeft);
  const float step = toRight ? 1.0f : -1.0f;
  if (!finishing()) {
    lockFor(0.5f);
    target.x += 0.1f * step;
    playMove(kicks::HandSpecialMiddle);
    return;
  }
  // The finishing punches step back from the enemy, unlike the kicks.
  lockFor(2.0f);
  target.x -= 0.2f * step;
  finishFacing(toRight);
  selectedEnemy()->MoveBack(0.89f);
  playMove(kicks::FinishMoveHands);
  HandCollider::specialHit = true;
  eng::time().setTimeScale(0.5f);
}

// A finishing move always ends facing the enemy it freezes.
void CharacterControl::finishFacing(bool toRight) {
  // Called after face(), so it acts only on a mismatch: a right swipe with the enemy on the left
  // turns to -90, while a matching side is left alone.
  const bool enemyFromLeft = selectedEnemy()->fromLeft;
  if (toRight && enemyFromLeft) face(faceLeft);
  if (!toRight && !enemyFromLeft) face(faceRight);
}

void CharacterControl::face(float yaw) { transform().setEulerAngles({0.0f, yaw, 0.0f}); }

void CharacterControl::playMove(kicks kick) {
  selectedKick = kick;
  if (!_self) return;
  // The number goes in before the trigger, so the animator has the move chosen when Hit fires.
  _self->setInteger("SelectedkickNumber", static_cast<int>(kick));
  _self->setTrigger("Hit");
}

void CharacterControl::lockFor(float seconds) { waitTimetoHit = seconds; }

// Both pairs are set on each call, so a punch also switches off the legs left on by a kick.
void CharacterControl::SetColliders(bool hands, bool legs) {
  for (auto* limb : {&handCollider1, &handCollider2})
    if (*limb) (*limb)->setActive(hands);
  for (auto* limb : {&legCollider1, &legCollider2})
    if (*limb) (*limb)->setActive(legs);
}

void CharacterControl::GotHit(int val) {
  if (_state == playercharacterState::dead) return;
  const int shield = GameManager::_instance->currentShield;
  // Whole-number division: a blow of 10 against shield 3 costs 3, and one of 2 costs 0. Shield 0
  // means no reduction and must not reach the division.
  if (shield != 0) val /= shield;
  playerhealthVal -= static_cast<float>(val);
  if (UiManager* ui = GameManager::_instance->_uiManager.get(); ui && ui->playerHealth)
    ui->playerHealth->setFillAmount(playerhealthVal / 100.0f);
  if (playerhealthVal <= 0.0f) {
    // The state is dead before the level fails, so a further hit during OnLevelFail returns at the
    // top.
    Dead();
    GameManager::_instance->OnLevelFail();
  } else if (_self) {
    _self->setTrigger("React");
  }
}

void CharacterControl::Dead() {
  AudioManager::playEffect(&AudioManager::heroDie);
  _state = playercharacterState::dead;
  if (_self) _self->setTrigger("Dead");
}

// Moves the goal only; update() walks there at `speed`, so repeated calls add up.
void CharacterControl::MovePlayer(float val) { target.x += val; }

void CharacterControl::SetControlValue(bool value) { isMineControl = value; }

void CharacterControl::StopCollider() {
  if (bodyCollider) bodyCollider->setEnabled(false);
}

void CharacterControl::StartCollider() {
  if (bodyCollider) bodyCollider->setEnabled(true);
}

// The punch animations report their impact here; the blow itself lands by contact.
void CharacterControl::OnPunch() {}
