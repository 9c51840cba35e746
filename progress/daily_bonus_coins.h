#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The coins a daily bonus pays on each day of a streak, days 1 to 6; from
// the sixth day on, every day pays the sixth day's. Designers tune them in
// content/daily_bonus.json, beside the prices:
//   {"coins": [six whole numbers of coins, 0 to 100000]}
inline constexpr int dailyBonusDays = 6;
using DailyBonusCoins = std::array<int, dailyBonusDays>;

// Throws std::runtime_error naming the file and the day when the file is bad,
// and keeps the amounts it held before.
void loadDailyBonusCoins(const std::filesystem::path& file);
DailyBonusCoins parseDailyBonusCoins(const nlohmann::json& doc, const std::string& fileName);
// The loaded amounts; the game's own until a file is loaded.
const DailyBonusCoins& dailyBonusCoins();
