#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "progress/upgrade_page_list.h"

// What the upgrade page sells: five items in each of the four categories,
// each with its name and its price in coins. Designers tune them in
// content/upgrades.json:
//   {"jackets": [item x5], "gloves": [...], "strength": [...], "tattoos": [...]}
//   an item: {"name": up to 32 printable characters, "price": whole number of
//   coins, at least 1 for an item on sale (all but the first jacket and the
//   sign-in glove)}
struct UpgradeItem {
  std::string name;
  int price = 0;
};

using UpgradeList = std::array<UpgradeItem, itemsPerCategory>;
using UpgradeCatalog = std::array<UpgradeList, upgradeCategoryCount>;

// Throws std::runtime_error naming the file, the item and the field when the
// file is bad, and keeps the catalogue it held before.
void loadUpgradeCatalog(const std::filesystem::path& file);
UpgradeCatalog parseUpgradeCatalog(const nlohmann::json& doc, const std::string& fileName);

// The loaded catalogue; throws std::logic_error before loadUpgradeCatalog.
const UpgradeCatalog& upgradeCatalog();
const UpgradeList& upgradeList(upgradePageList category);
// Item `item` (0..4) of a category, or none outside that range; the one
// place the page, the buy and the state read a price from.
const UpgradeItem* upgradeItem(upgradePageList category, int item);
bool upgradeCatalogLoaded();
// Replaces the loaded catalogue (tests).
void setUpgradeCatalog(const UpgradeCatalog& catalog);
// The category's key in the file.
std::string_view upgradeFileKey(upgradePageList category);
