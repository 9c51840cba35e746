#pragma once

#include <array>
#include <string_view>

// The four kinds of equipment, in the order the upgrade page's tabs show
// them. Gloves and strength raise the fighter's damage, a jacket divides the
// damage it takes, jackets, gloves and tattoos change the fighter's look.
enum class upgradePageList { jackets, glouses, strength, tattoos };

inline constexpr int upgradeCategoryCount = 4;
inline constexpr int itemsPerCategory = 5;
inline constexpr std::array<upgradePageList, upgradeCategoryCount> upgradeCategories{
    upgradePageList::jackets, upgradePageList::glouses, upgradePageList::strength, upgradePageList::tattoos};

// The member's name, for state dumps.
std::string_view upgradePageListName(upgradePageList category);
