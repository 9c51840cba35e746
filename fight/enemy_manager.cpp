/*
 * Keeps the list of enemies in the fight and decides whose turn it is to attack. Enemies add
 * themselves in their start and remove themselves through After2, which then calls SetNext to
 * choose a successor or complete the level. After makes the opening choice once a delay has given
 * the spawns time to register. Selection is random, except in the tutorial, which picks by side.
 */
#include "fight/enemy_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/game_manager.h"
#include "progress/static_variables.h"

EnemyManager* EnemyManager::_instance = nullptr;
float EnemyManager::demoCount = 0.0f;

void EnemyManager::bindMethods(eng::Methods<EnemyManager>& m) {
  m.add("After", &EnemyManager::After);
  m.add("SetNext", &EnemyManager::SetNext);
  m.add("SetNextTuto", &EnemyManager::SetNextTuto);
  m.add("SetNextFromEnemy", &EnemyManager::SetNextFromEnemy);
}

void EnemyManager::onEnable() {
  // The first manager enabled keeps the place, and onDisable clears it only for that same one.
  if (!_instance) _instance = this;
}

void EnemyManager::onDisable() {
  if (_instance == this) _instance = nullptr;
}

void EnemyManager::start() { invoke("After", StaticVariables::tutorialRunning() ? 1.0f : 3.5f); }

void EnemyManager::After() {
  // Resets the spacing counter, so markers that spawn later start their queue near the fighter
  // again.
  demoCount = 0.0f;
  if (_enemies.empty()) return;
  if (StaticVariables::tutorialRunning()) {
    // The lesson opens on the right-hand enemy.
    for (const auto& enemy : _enemies)
      if (enemy && !enemy->fromLeft) {
        select(*enemy);
        return;
      }
  }
  select(*randomEnemy());
}

void EnemyManager::SetNext() {
  // Relies on the beaten enemy having been erased already; the count written below then excludes
  // it too.
  if (_enemies.empty()) {
    GameManager::_instance->OnlevelComplete();
    selectedEnemy = nullptr;
  } else {
    selectedEnemy = randomEnemy();
  }
  GameManager::_instance->currentTargetCount = livingCount();
}

void EnemyManager::SetNextTuto() {
  for (const auto& enemy : _enemies)
    if (enemy && enemy->fromLeft) {
      select(*enemy);
      return;
    }
}

void EnemyManager::SetNextFromEnemy() {
  // With three or fewer enemies a retreating one stays selected and has to return itself. The
  // random pick may also land on the same enemy.
  if (_enemies.size() > 3) selectedEnemy = randomEnemy();
}

void EnemyManager::CreateEnemy(enemyType _type, bool fromRight) {
  const glm::vec3 p = CharacterControl::_instance->transform().position();
  // Spawns 5, 6 or 7 whole units away, negative for the left side.
  const float side = static_cast<float>(eng::random().range(5, 8)) * (fromRight ? 1.0f : -1.0f);
  eng::instantiate(_enemisPrefab.at(static_cast<std::size_t>(_type)), {p.x + side, p.y - 0.15f, p.z});
  // Runs the opening choice again a second later, which may move the selection to a different
  // enemy.
  invoke("After", 1.0f);
}

const EnemyManager::Textures& EnemyManager::texturesOf(enemyType type) const {
  switch (type) {
    case enemyType::_enemy1:
      return _enemy1;
    case enemyType::_enemy2:
      return _enemy2;
    case enemyType::_enemy3:
      return _enemy3;
    case enemyType::_enemy4:
      return _enemy4;
    case enemyType::_enemy5:
      break;
  }
  return _enemy5;
}

void EnemyManager::select(EnemyCharacter& enemy) {
  selectedEnemy = &enemy;
  // Shows the new enemy's health at once instead of waiting for its first blow.
  if (CharacterControl::_instance) CharacterControl::_instance->selectedEnemyHealth = enemy.healthVal;
  GameManager::_instance->currentTargetCount = livingCount();
}

EnemyCharacter* EnemyManager::randomEnemy() const {
  // The roster must not be empty, which After, SetNext and SetNextFromEnemy check first. The upper
  // bound is exclusive: three enemies give an index of 0 to 2.
  return _enemies[static_cast<std::size_t>(eng::random().range(0, livingCount()))].get();
}
