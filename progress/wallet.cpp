/*
 * Keeps the coin balance in two places, the preference store and an in-memory mirror. Earning
 * changes the store alone, spending starts from the mirror and writes both, and reload copies the
 * store into the mirror.
 */
#include "progress/wallet.h"

#include <algorithm>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/stored_limits.h"

namespace wallet {

namespace {
std::string_view key() { return prefKey(playerprefsStrings::totalScore); }
}  // namespace

int balance() { return StaticVariables::totalScore; }

int earn(int coins) {
  eng::PrefStore& prefs = eng::prefs();
  // The sum starts from the store because the mirror may lag behind earlier winnings.
  const int stored = addSaturated(prefs.getInt(key()), coins);
  prefs.setInt(key(), stored);
  return stored;
}

bool spend(int price) {
  if (StaticVariables::totalScore < price) return false;
  StaticVariables::totalScore -= price;
  // This overwrites the store, so winnings must be reloaded before a purchase: with mirror 50,
  // store 80 and price 30, 20 is stored.
  eng::prefs().setInt(key(), StaticVariables::totalScore);
  return true;
}

int reload() {
  const int stored = eng::prefs().getInt(key());
  StaticVariables::totalScore = std::max(stored, 0);
  if (stored < 0) {
    std::cerr << "Stored \"" << key() << "\" was " << stored << ", outside 0 to " << storedCeiling << "; using 0\n";
    // Storing the correction keeps the next reload from reporting it again.
    eng::prefs().setInt(key(), 0);
  }
  return StaticVariables::totalScore;
}

void startEmpty() {
  StaticVariables::totalScore = 0;
  eng::prefs().setInt(key(), 0);
}

}  // namespace wallet
