#include "progress/theme_lock_check.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/selection_strip.h"

// A theme's lock comes off one level before the theme can be chosen (at 5,
// 10 and 15 open levels), so the player sees the next arena coming.
void ThemeLockCheck::start() {
  const int n = eng::prefs().getInt("TotalUnlockedLevels");
  const eng::Ref<eng::GameObject>* locks[] = {&Theme2Lock, &Theme3Lock, &Theme4Lock};
  for (int i = 0; i < 3; ++i) {
    if (n <= levelsPerTheme * (i + 1) - 1) break;
    if (*locks[i]) (*locks[i])->setActive(false);
  }
  MoveThemes();
}

void ThemeLockCheck::MoveThemes() {
  const int n = eng::prefs().getInt("TotalUnlockedLevels");
  if (n <= 0 || n > levelTableSize) return;
  if (eng::GameObject* strip = eng::findObject("Themes"))
    selectionStrip::slideTo(*strip, selectionStrip::pageX((n - 1) / levelsPerTheme), 0.1f);
}
