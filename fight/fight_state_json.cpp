/*
 * Builds a JSON snapshot of the running fight from the GameManager, CharacterControl and
 * EnemyManager instances. fightStateJson collects the level's figures, nests the fighter's state
 * under "player" and has addEnemies append the roster. It only reads the game's objects, and
 * missing ones come out as null or an empty list.
 */
#include "fight/fight_state_json.h"

#include "engine/core/game_object.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"

namespace {

using nlohmann::json;

json position(const eng::Component& c) {
  const glm::vec3 p = c.transform().position();
  return json::array({p.x, p.y, p.z});
}

json player() {
  const CharacterControl* fighter = CharacterControl::_instance;
  // Becomes a JSON null, so the "player" key is present even without a fighter.
  if (!fighter) return nullptr;
  return {{"playerhealthVal", fighter->playerhealthVal},
          {"_state", playercharacterStateName(fighter->_state)},
          {"selectedKick", kicksName(fighter->selectedKick)},
          {"position", position(*fighter)}};
}

void addEnemies(json& out) {
  // Both keys are written before the roster test, so readers find them even when there is no
  // manager.
  out["enemies"] = json::array();
  out["selectedEnemy"] = nullptr;
  const EnemyManager* roster = EnemyManager::_instance;
  if (!roster) return;
  // Counts the entries written, not roster slots. If slot 0 holds an empty reference and slot 2 is
  // selected, "selectedEnemy" is 1, matching the "enemies" array.
  int index = 0;
  for (const auto& ref : roster->_enemies) {
    const EnemyCharacter* e = ref.get();
    if (!e) continue;
    if (roster->selectedEnemy.get() == e) out["selectedEnemy"] = index;
    out["enemies"].push_back({{"_type", enemyTypeName(e->_type)},
                              {"healthVal", e->healthVal},
                              {"_state", enemycharacterStateName(e->_state)},
                              {"dead", e->dead},
                              {"position", position(*e)}});
    ++index;
  }
}

}  // namespace

json fightStateJson() {
  const GameManager* gm = GameManager::_instance;
  // Without a GameManager the whole snapshot is null, even if a fighter or roster exists.
  if (!gm) return nullptr;
  json out{{"_state", gameStateName(gm->_state)},
           {"currentHits", gm->currentHits},
           {"currentScore", gm->currentScore},
           {"currentTargetCount", gm->currentTargetCount},
           {"targetCount", gm->targetCount},
           {"targetHits", gm->targetHits},
           {"reward", gm->reward},
           {"gotStars", gm->gotStars},
           {"gameTime", gm->gameTime},
           {"player", player()}};
  addEnemies(out);
  return out;
}
