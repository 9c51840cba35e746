#pragma once

#include <string_view>

// Every key the game stores, named here once. The progress values are the
// members of playerprefsStrings, stored under the member's name letter for
// letter (prefKey); the keys below them are written under their own names.
// Code outside progress/ reaches a key only through these names, so a
// misspelt key does not compile instead of quietly reading 0.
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

// The other stored keys, each constant named after its key.
namespace storedKeys {
// Whether the menu's story text has been shown once ("true"/"false").
inline constexpr std::string_view IntroTextShown = "IntroTextShown";
// The scene-based selection: levels open (1..21), arena and level chosen.
inline constexpr std::string_view TotalUnlockedLevels = "TotalUnlockedLevels";
inline constexpr std::string_view SelectedTheme = "SelectedTheme";  // 1..4
inline constexpr std::string_view SelectedLevel = "SelectedLevel";  // 1..20 over all arenas
// The daily bonus: the last day played, the run of days, today's claim.
inline constexpr std::string_view CheckDailyBonus = "CheckDailyBonus";
inline constexpr std::string_view CheckDailyBonusDays = "CheckDailyBonusDays";
inline constexpr std::string_view IsDailyBonusClaimed = "IsDailyBonusClaimed";
}  // namespace storedKeys
