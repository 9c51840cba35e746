#include "progress/unlock_setter.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/stored_limits.h"
#include "progress/wallet.h"

namespace {

using enum playerprefsStrings;

void put(playerprefsStrings key, int value) { eng::prefs().setInt(prefKey(key), value); }
void put(playerprefsStrings key, const char* value) { eng::prefs().setString(prefKey(key), value); }
int readInt(playerprefsStrings key) { return eng::prefs().getInt(prefKey(key)); }
std::string readString(playerprefsStrings key) { return eng::prefs().getString(prefKey(key)); }

// A stored count outside what the game ever writes (an edited or damaged
// store) is brought back into range and stored so, which reports it once.
// Worn equipment has its own fallback to the fresh-start look.
int readWithin(playerprefsStrings key, int lowest, int highest) {
  const int value = readInt(key);
  const int kept = std::clamp(value, lowest, highest);
  if (kept != value) {
    std::cerr << "Stored \"" << prefKey(key) << "\" was " << value << ", outside " << lowest << " to " << highest
              << "; using " << kept << "\n";
    put(key, kept);
  }
  return kept;
}

}  // namespace

void UnlockSetter::onEnable() {
  applyFirstRunValues();
  loadStoredValues();
}

// The stars string alone tells a fresh store: once it is missing, every
// first-run value is written again, whatever the other keys hold.
void UnlockSetter::applyFirstRunValues() {
  if (!readString(unlockedStars).empty()) return;
  put(unlockedStars, "00000000000000000000");
  put(unlockedLevls, 1);
  put(unlockedJackets, "10000");
  put(unlockedGlouses, "00000");
  put(unlockedStrength, "00000");
  put(unlockedTatoos, "00000");
  wallet::startEmpty();
  put(currentSelectedGlouse, 0);
  put(currentSelectedJacket, 0);
  put(currentSelectedTatoo, 5);
  put(currentSelectedPower, 0);
  put(tutoComplete, "false");
  eng::prefs().setString(storedKeys::IntroTextShown, "false");
  put(normalEnemyDeadCount, 0);
  put(FatEnemyDeadCount, 0);
}

// "BestScore" has no mirror: only a win reads it.
void UnlockSetter::loadStoredValues() {
  StaticVariables::unlockedStars = readString(unlockedStars);
  StaticVariables::unlockedLevels = readWithin(unlockedLevls, 1, levelTableSize);
  StaticVariables::unlockedJackets = readString(unlockedJackets);
  StaticVariables::unlockedGloues = readString(unlockedGlouses);
  StaticVariables::unlockedStrength = readString(unlockedStrength);
  StaticVariables::unlockedtattoos = readString(unlockedTatoos);
  wallet::reload();
  StaticVariables::currentJacket = readInt(currentSelectedJacket);
  StaticVariables::currenttattoo = readInt(currentSelectedTatoo);
  StaticVariables::currentglouse = readInt(currentSelectedGlouse);
  StaticVariables::currentPower = readInt(currentSelectedPower);
  StaticVariables::tutoShown = readString(tutoComplete);
  StaticVariables::currentNormalEnemyDead = readWithin(normalEnemyDeadCount, 0, storedCeiling);
  StaticVariables::currentFatEnemyDead = readWithin(FatEnemyDeadCount, 0, storedCeiling);
}
