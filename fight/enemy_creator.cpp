/*
 * Turns a level marker into a live enemy. start finds the fighter, computes a spawn point on the
 * marker's side, instantiates the template for the marker's kind and copies the settings into the
 * new EnemyCharacter. It needs a registered EnemyManager, and a fighter that is either tagged or
 * registered.
 */
#include "fight/enemy_creator.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "progress/static_variables.h"

namespace {

// The fighter by its tag; while a blocking move has retagged it, the
// registered fighter stands in, so a layout switched on mid-crouch still spawns.
eng::GameObject& fighterObject() {
  if (eng::GameObject* tagged = eng::findWithTag("Player")) return *tagged;
  return CharacterControl::_instance->gameObject();
}

}  // namespace

void EnemyCreator::start() {
  eng::GameObject& fighter = fighterObject();
  const glm::vec3 p = fighter.transform().position();
  const bool tutorial = StaticVariables::tutorialRunning();
  // The marker's y lowers the spawn point from 0.4, and its z shifts it in opposite directions on
  // the two sides.
  const glm::vec3 spawn = fromRight ? glm::vec3{p.x + (tutorial ? 3.0f : 6.0f), 0.4f - y, p.z + z}
                                    : glm::vec3{p.x - 6.0f, 0.4f - y, p.z - z};
  EnemyManager& roster = *EnemyManager::_instance;
  eng::GameObject& made = eng::instantiate(roster._enemisPrefab.at(static_cast<std::size_t>(_type)), spawn);
  EnemyManager::demoCount += 0.5f;
  EnemyCharacter& enemy = *made.getComponent<EnemyCharacter>();
  enemy.strength = hitPower;
  enemy.canMoveBackFor = canGoBackFor;
  enemy.weaponIsThere = withWeapon;
  enemy._type = _type;
  enemy.selectedTextureType = selectedTexture;
  enemy.player = &fighter;
  // demoCount grows by half a unit per spawn, so from zero the first enemy waits at 6.5 and the
  // second at 7.0, which keeps the queue from bunching up.
  enemy.distance = EnemyManager::demoCount + 6.0f;
  enemy.waitTime = waitTime;
  enemy.selectedWeapon = selectedWeapon;
}
