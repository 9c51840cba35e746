#include "progress/levels_locks_check.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/selection_strip.h"
#include "progress/static_variables.h"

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
// A level asked for by a result button is shown once, in its own arena.
void LevelsLocksCheck::MoveLevels() {
  auto levelPage = [](int level) { return level % levelsPerTheme; };
  const std::optional<int> asked = std::exchange(StaticVariables::levelToShow, std::nullopt);
  if (asked && *asked / levelsPerTheme + 1 == eng::prefs().getInt(storedKeys::SelectedTheme))
    selectionStrip::showLevel("Levels", *asked, levelPage);
  else
    selectionStrip::showNewestOpenLevel("Levels", levelPage);
}
