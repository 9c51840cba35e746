#include "fight/tuto_enemy_character.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "fight/enemy_manager.h"

void TutoEnemyCharacter::bindMethods(eng::Methods<TutoEnemyCharacter>& m) {
  m.add("After2", &TutoEnemyCharacter::After2);
  m.add("AfterDead", &TutoEnemyCharacter::AfterDead);
}

void TutoEnemyCharacter::onEnable() { currentMoveBack = 0.0f; }

void TutoEnemyCharacter::start() {
  if (weapon) weapon->gameObject().setActive(weaponIsThere);
  healthVal = 100.0f;
  _self = gameObject().getComponentInChildren<eng::Animator>();
  if (!bodyCollider) bodyCollider = gameObject().getComponent<eng::Collider>();
  dress();
  fromLeft = takeStance(transform());
  chooseAttack();
}

void TutoEnemyCharacter::dress() {
  const EnemyManager& roster = *EnemyManager::_instance;
  const auto t = static_cast<std::size_t>(selectedTextureType);
  if (mainMesh)
    if (auto* body = mainMesh->getComponent<eng::MeshRenderer>()) body->material().mainTexture = roster.texturesOf(_type).at(t);
  if (_type == enemyType::_enemy5 && extraMesh)
    if (auto* shirt = extraMesh->getComponent<eng::MeshRenderer>()) shirt->material().mainTexture = roster._enemy5Shirts.at(t);
  if (hidesExtraMesh(_type, selectedTextureType) && extraMesh) extraMesh->setActive(false);
}

void TutoEnemyCharacter::update() {
  movementStep();
  if (!dead) target = {besidePlayer(distance), y, z};
}

void TutoEnemyCharacter::movementStep() {
  if (!dead) legs_.step(transform(), target, fromLeft, speed, _self, _state, currentTime);
}

void TutoEnemyCharacter::GotHit(kicks _kick, float damage) {
  currentTime = eng::time().now();
  healthVal -= damage;
  if (healthVal > 0.0f) {
    showReaction(_kick, fromLeft);
    return;
  }
  fall(_kick, legs_);
  invoke("AfterDead", fadeDelayFor(_kick));
}

// A dummy never strikes, counts nothing and leaves no roster behind.
void TutoEnemyCharacter::GiveHit() {}
void TutoEnemyCharacter::SetColliders(bool) {}
void TutoEnemyCharacter::After2() {}

void TutoEnemyCharacter::AfterDead() { eng::destroy(gameObject()); }

float TutoEnemyCharacter::besidePlayer(float offset) const { return EnemyBody::besidePlayer(offset, fromLeft); }
