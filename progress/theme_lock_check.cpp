#include "progress/theme_lock_check.h"

#include "progress/level_table.h"
#include "progress/selection_strip.h"

// A theme's lock comes off one level before the theme can be chosen (at 5,
// 10 and 15 open levels), so the player sees the next arena coming.
void ThemeLockCheck::start() {
  selectionStrip::liftLocks({&Theme2Lock, &Theme3Lock, &Theme4Lock}, levelsPerTheme, levelsPerTheme);
  MoveThemes();
}

void ThemeLockCheck::MoveThemes() {
  selectionStrip::showNewestOpenLevel("Themes", [](int level) { return level / levelsPerTheme; });
}
