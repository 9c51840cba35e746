/*
 * Raises the in-memory count of open levels by at most one and writes it through to the preference
 * store.
 */
#include "progress/menu_unlock.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"

void advanceMenuUnlock() {
  int& unlocked = StaticVariables::unlockedLevels;
  // With 3 open and selectedLevel 2, 3 <= 3 opens a fourth; replaying level 0 afterwards leaves 4
  // as it is.
  if (unlocked < levelTableSize && unlocked <= StaticVariables::selectedLevel + 1) ++unlocked;
  eng::prefs().setInt(prefKey(playerprefsStrings::unlockedLevls), unlocked);
}
