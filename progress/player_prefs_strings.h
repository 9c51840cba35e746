#pragma once

#include <string_view>

// The stored progress keys: a key is the member's name, letter for letter.
enum class playerprefsStrings {
  unlockedStars,
  unlockedLevls,
  unlockedJackets,
  unlockedGlouses,
  unlockedStrength,
  unlockedTatoos,
  totalScore,
  currentSelectedJacket,
  currentSelectedTatoo,
  currentSelectedGlouse,
  currentSelectedPower,
  tutoComplete,
  normalEnemyDeadCount,
  FatEnemyDeadCount,
  BestScore,
};

// The stored key of a progress value.
std::string_view prefKey(playerprefsStrings member);
