#include "fight/skip_level.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_group.h"
#include "fight/fight_exits.h"
#include "progress/menu_unlock.h"
#include "progress/wallet.h"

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
  if (wallet::balance() >= price) {
    {
      // The price and the opened level reach the disk together.
      eng::PrefGroup skip(eng::prefs());
      wallet::spend(price);
      advanceMenuUnlock();
    }
    if (FightExits* exits = FightExits::active) exits->LevelCompleteNext();
  } else if (FightExits* exits = FightExits::active) {
    exits->openMenuStore();
  }
  gameObject().setActive(false);
}

void SkipLevel::SkipLevel_No() { gameObject().setActive(false); }
