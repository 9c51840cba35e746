#pragma once

#include <string_view>

// Fixed key names of the daily bonus, and whether today's bonus waits.
struct GlobalVariables {
  static constexpr std::string_view _dailyBonusStrin = "CheckDailyBonus";
  static constexpr std::string_view _dailyBonusDaysCount = "CheckDailyBonusDays";
  static constexpr std::string_view _dailyBonusClaimed = "IsDailyBonusClaimed";
  static bool isDailyBonusAvaliable;
};
