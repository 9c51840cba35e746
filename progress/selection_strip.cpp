/*
 * Moves the selection strips and removes locks according to the stored count of open levels. The
 * showing functions turn a level into a page with the caller's pageOf, the page into a local x,
 * and start a slide there. restingPage goes the other way, from position to page.
 */
#include "progress/selection_strip.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/tween/tween.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"

namespace selectionStrip {

std::optional<int> restingPage(const eng::GameObject& strip, int pageCount) {
  const float x = strip.transform().localPosition().x;
  // Exact comparison works because page positions are whole thousands, which a float holds
  // exactly; page 0 gives -0, which equals 0.
  for (int page = 0; page < pageCount; ++page)
    if (x == pageX(page)) return page;
  return std::nullopt;
}

void slideTo(eng::GameObject& strip, float x, float time, float delay) {
  eng::moveTo(strip, {.x = x, .time = time, .delay = delay, .ease = eng::EaseType::linear, .isLocal = true});
}

int totalUnlockedLevels() { return eng::prefs().getInt(storedKeys::TotalUnlockedLevels); }

void liftLocks(std::initializer_list<eng::Ref<eng::GameObject>*> locks, int first, int step) {
  const int open = totalUnlockedLevels();
  int needed = first;
  for (eng::Ref<eng::GameObject>* lock : locks) {
    // Stopping at the first lock out of reach relies on `step` not being negative. With first 7,
    // step 1 and 8 open, the locks at 7 and 8 come off and the one at 9 stays.
    if (open < needed) return;
    // An unset reference is skipped but still uses up its place, so the later locks keep their
    // thresholds.
    if (*lock) (*lock)->setActive(false);
    needed += step;
  }
}

void showNewestOpenLevel(const char* stripName, int (*pageOf)(int level)) {
  const int open = totalUnlockedLevels();
  if (open <= 0 || open > levelTableSize) return;
  // The count becomes a zero-based level: 7 open gives level 6, which at five levels a page is
  // page 1, x = -1000.
  showLevel(stripName, open - 1, pageOf);
}

void showLevel(const char* stripName, int level, int (*pageOf)(int level)) {
  // A scene without a strip of that name is left alone.
  if (eng::GameObject* strip = eng::findObject(stripName)) slideTo(*strip, pageX(pageOf(level)), 0.1f);
}

}  // namespace selectionStrip
