/*
 * Reads and raises the star digit of each level. keptStars looks at the mirror, while keepStars
 * compares with the store and then writes both.
 */
#include "progress/level_stars.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/stored_digit.h"

namespace {

constexpr int maxStars = 3;

// A digit outside 0..3 (a hand-edited store) shows no stars.
int starsOf(char digit) { return digit >= '0' && digit <= '0' + maxStars ? digit - '0' : 0; }

}  // namespace

int keptStars(int level) { return starsOf(storedDigit(StaticVariables::unlockedStars, level)); }

void keepStars(int level, int stars) {
  if (level < 0 || level >= levelTableSize) return;
  // Clamping keeps the value a single digit when it is added to '0' below.
  stars = std::clamp(stars, 0, maxStars);
  const std::string key(prefKey(playerprefsStrings::unlockedStars));
  std::string kept = eng::prefs().getString(key);
  // An equal count returns too: with 2 kept, only 3 is written.
  if (stars <= starsOf(storedDigit(kept, level))) return;
  if (kept.size() < static_cast<std::size_t>(levelTableSize)) kept.resize(levelTableSize, '0');
  kept = withStoredDigit(std::move(kept), level, static_cast<char>('0' + stars));
  eng::prefs().setString(key, kept);
  // The move comes last because setString still needs the text.
  StaticVariables::unlockedStars = std::move(kept);
}
