#include "progress/levels_locks_check.h"

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/selection_strip.h"

void LevelsLocksCheck::start() {
  const int theme = eng::prefs().getInt("SelectedTheme");
  const int n = eng::prefs().getInt("TotalUnlockedLevels");
  if (theme >= 1 && theme <= themeCount) {
    const int first = levelsPerTheme * (theme - 1);
    const eng::Ref<eng::GameObject>* locks[] = {&Level2Lock, &Level3Lock, &Level4Lock, &Level5Lock};
    for (int i = 0; i < 4; ++i) {
      if (n < first + i + 2) break;
      if (*locks[i]) (*locks[i])->setActive(false);
    }
  }
  MoveLevels();
}

// The page follows the newest open level's place within its arena, whatever
// arena is being shown.
void LevelsLocksCheck::MoveLevels() {
  const int n = eng::prefs().getInt("TotalUnlockedLevels");
  if (n <= 0 || n > levelTableSize) return;
  if (eng::GameObject* strip = eng::findObject("Levels"))
    selectionStrip::slideTo(*strip, selectionStrip::pageX((n - 1) % levelsPerTheme), 0.1f);
}
