#include "fight/tuto_enemy_character.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "fight/character_control.h"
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
  const glm::vec3 own = transform().position();
  fromLeft = own.x < player->transform().position().x;
  transform().setEulerAngles({0.0f, fromLeft ? 90.0f : 270.0f, 0.0f});
  target = player->transform().position();
  target.x = besidePlayer(minDistancePlayer);
  y = own.y;
  z = own.z;
  target.y = y;
  target.z = z;
  if (_self) _self->setInteger("SelectedkickNumber", weaponIsThere ? eng::random().range(4, 7) : eng::random().range(0, 4));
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
  if (!dead) legs_.step(transform(), target, fromLeft, speed, _self.get(), _state, currentTime);
}

void TutoEnemyCharacter::GotHit(kicks _kick, float damage) {
  currentTime = eng::time().now();
  healthVal -= damage;
  if (healthVal > 0.0f) {
    _hitReact = reactionTo(_kick);
    if (_self) {
      _self->setInteger("SelectedReactNumber", static_cast<int>(_hitReact));
      _self->setTrigger("React");
    }
    if (CharacterControl* fighter = CharacterControl::_instance) fighter->selectedEnemyHealth = healthVal;
    target = {besidePlayer(minDistancePlayer), y, z};
    return;
  }
  if (_self) {
    _self->setInteger("SelectedDeadNumber", deathNumberFor(_kick));
    _self->setTrigger("Dead");
  }
  legs_.stopRunning(_self.get());
  dead = true;
  if (CharacterControl* fighter = CharacterControl::_instance) fighter->selectedEnemyHealth = 0.0f;
  if (bodyCollider) bodyCollider->setEnabled(false);
  invoke("AfterDead", fadeDelayFor(_kick));
}

// A dummy never strikes, counts nothing and leaves no roster behind.
void TutoEnemyCharacter::GiveHit() {}
void TutoEnemyCharacter::SetColliders(bool) {}
void TutoEnemyCharacter::After2() {}

void TutoEnemyCharacter::AfterDead() { eng::destroy(gameObject()); }

float TutoEnemyCharacter::besidePlayer(float offset) const {
  const float px = player->transform().position().x;
  return fromLeft ? px - offset : px + offset;
}
