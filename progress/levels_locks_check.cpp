#include "progress/levels_locks_check.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/selection_strip.h"

// Level k of the chosen arena opens once the level before it is won.
void LevelsLocksCheck::start() {
  const int theme = eng::prefs().getInt(storedKeys::SelectedTheme);
  if (theme >= 1 && theme <= themeCount)
    selectionStrip::liftLocks({&Level2Lock, &Level3Lock, &Level4Lock, &Level5Lock}, levelsPerTheme * (theme - 1) + 2,
                              1);
  MoveLevels();
}

// The page follows the newest open level's place within its arena, whatever
// arena is being shown.
void LevelsLocksCheck::MoveLevels() {
  selectionStrip::showNewestOpenLevel("Levels", [](int level) { return level % levelsPerTheme; });
}
