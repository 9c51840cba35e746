#pragma once

#include <string_view>

#include "progress/player_prefs_strings.h"

// The daily bonus's key names, and whether today's bonus waits.
struct GlobalVariables {
  static constexpr std::string_view _dailyBonusStrin = storedKeys::CheckDailyBonus;
  static constexpr std::string_view _dailyBonusDaysCount = storedKeys::CheckDailyBonusDays;
  static constexpr std::string_view _dailyBonusClaimed = storedKeys::IsDailyBonusClaimed;
  static bool isDailyBonusAvaliable;
};
