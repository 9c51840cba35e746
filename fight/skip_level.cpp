#include "fight/skip_level.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_group.h"
#include "fight/fight_exits.h"
#include "progress/menu_unlock.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"

SkipLevel* SkipLevel::myScript = nullptr;

void SkipLevel::bindMethods(eng::Methods<SkipLevel>& m) {
  m.add("SkipLevel_Yes", &SkipLevel::SkipLevel_Yes);
  m.add("SkipLevel_No", &SkipLevel::SkipLevel_No);
}

void SkipLevel::onCreate() { myScript = this; }

void SkipLevel::onDestroy() {
  if (myScript == this) myScript = nullptr;
}

// The skip opens the next level of the menu flow only; the scene-based
// flow's count stays where it was.
void SkipLevel::SkipLevel_Yes() {
  if (StaticVariables::totalScore >= price) {
    {
      // The price and the opened level reach the disk together.
      eng::PrefGroup skip(eng::prefs());
      StaticVariables::totalScore -= price;
      eng::prefs().setInt(prefKey(playerprefsStrings::totalScore), StaticVariables::totalScore);
      advanceMenuUnlock();
    }
    if (FightExits* exits = FightExits::active) exits->LevelCompleteNext();
  } else if (FightExits* exits = FightExits::active) {
    exits->openMenuStore();
  }
  gameObject().setActive(false);
}

void SkipLevel::SkipLevel_No() { gameObject().setActive(false); }
