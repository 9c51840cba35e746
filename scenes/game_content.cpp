/*
 * Finds the folder of data files and loads the four tables from it, all together or, for the
 * arenas, on first use.
 */
#include "scenes/game_content.h"

#include <cstdlib>

#include "fight/arena_content.h"
#include "progress/daily_bonus_coins.h"
#include "progress/level_table.h"
#include "progress/upgrade_catalog.h"

std::filesystem::path contentDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("SWIPEBRAWL_CONTENT"); env && *env) return env;
  return SWIPEBRAWL_CONTENT_DIR;
}

void loadGameContent(const std::filesystem::path& directory) {
  loadLevelTable(directory / "levels.json");
  loadArenaContent(directory / "arenas.json");
  loadUpgradeCatalog(directory / "upgrades.json");
  loadDailyBonusCoins(directory / "daily_bonus.json");
}

const ArenaContent& loadedArenaContent() {
  // Reads from contentDirectory(), whatever folder loadGameContent was given.
  if (!arenaContentLoaded()) loadArenaContent(contentDirectory() / "arenas.json");
  return arenaContent();
}
