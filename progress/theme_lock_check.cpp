#include "progress/theme_lock_check.h"

#include "progress/level_table.h"
#include "progress/selection_strip.h"
#include "progress/static_variables.h"

// A theme's lock comes off one level before the theme can be chosen (at 5,
// 10 and 15 open levels), so the player sees the next arena coming.
void ThemeLockCheck::start() {
  selectionStrip::liftLocks({&Theme2Lock, &Theme3Lock, &Theme4Lock}, levelsPerTheme, levelsPerTheme);
  MoveThemes();
}

// Back from a fight the strip shows the arena of the level the result
// button asked for.
void ThemeLockCheck::MoveThemes() {
  auto arenaPage = [](int level) { return level / levelsPerTheme; };
  if (const std::optional<int> asked = StaticVariables::levelToShow)
    selectionStrip::showLevel("Themes", *asked, arenaPage);
  else
    selectionStrip::showNewestOpenLevel("Themes", arenaPage);
}
