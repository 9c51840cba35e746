/*
 * Turns a progress key into its stored text by using the enum value as an index into a name table.
 */
#include "progress/player_prefs_strings.h"

#include <array>

std::string_view prefKey(playerprefsStrings member) {
  // The order must follow the enum's declaration: swapping two names would make two values trade
  // places in existing stores.
  static constexpr std::array<std::string_view, 15> names{
      "unlockedStars",         "unlockedLevls",        "unlockedJackets",       "unlockedGlouses",
      "unlockedStrength",      "unlockedTatoos",       "totalScore",            "currentSelectedJacket",
      "currentSelectedTatoo",  "currentSelectedGlouse", "currentSelectedPower", "tutoComplete",
      "normalEnemyDeadCount",  "FatEnemyDeadCount",    "BestScore"};
  // A value cast from beyond the last member throws std::out_of_range instead of yielding a wrong
  // key.
  return names.at(static_cast<std::size_t>(member));
}
