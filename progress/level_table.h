#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progress/levels_data.h"

// The twenty levels, four themes of five, in play order. Designers tune them
// in content/levels.json; the game reads the file once at start-up.
inline constexpr int themeCount = 4;
inline constexpr int levelsPerTheme = 5;
inline constexpr int levelTableSize = themeCount * levelsPerTheme;

// Throws std::runtime_error naming the file, the level and the field when the
// file is bad, and keeps the table it held before.
void loadLevelTable(const std::filesystem::path& file);
std::vector<levelsData> parseLevelTable(const nlohmann::json& doc, const std::string& fileName);

bool levelTableLoaded();
// The loaded table; throws std::logic_error before loadLevelTable.
const std::vector<levelsData>& levelTable();
// The same table, to publish as StaticVariables::_levelsData.
std::shared_ptr<const std::vector<levelsData>> sharedLevelTable();
// Replaces the loaded table (tests).
void setLevelTable(std::vector<levelsData> table);
