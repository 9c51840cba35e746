#include <gtest/gtest.h>

#include <string>

#include "progress/equipment.h"
#include "progress/upgrade_effect.h"

namespace {

using enum upgradePageList;

// Gloves add their index to the strength, strength levels half of theirs,
// jackets divide the damage taken by their index, tattoos only show.
TEST(UpgradeEffect, EachItemSaysWhatItDoesInTheFightsNumbers) {
  struct Case {
    upgradePageList category;
    int item;
    const char* line;
  };
  const Case cases[] = {
      {jackets, 0, "takes full damage"},          {jackets, 1, "no effect on damage: looks only"},
      {jackets, 2, "takes 1/2 damage"},           {jackets, 4, "takes 1/4 damage"},
      {glouses, 0, "no extra damage"},            {glouses, 1, "+4 damage per hit"},
      {glouses, 4, "+16 damage per hit"},         {strength, 1, "no extra damage"},
      {strength, 3, "+4 damage per hit"},         {strength, 4, "+8 damage per hit"},
      {tattoos, 2, "no effect on damage: looks only"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(upgradeEffect(c.category, c.item), c.line) << upgradePageListName(c.category) << " " << c.item;
}

// What the two lines promise adds up to what the fight adds to each hit.
TEST(UpgradeEffect, AGloveAndAStrengthLevelAddUpToTheFightsBonus) {
  auto extra = [](upgradePageList category, int item) {
    const std::string line = upgradeEffect(category, item);
    return line[0] == '+' ? std::stoi(line.substr(1)) : 0;
  };
  for (int glove = 0; glove < itemsPerCategory; ++glove)
    for (int power = 0; power < itemsPerCategory; ++power)
      EXPECT_EQ(extra(glouses, glove) + extra(strength, power),
                equipment::damagePerStrength * equipment::strengthOf(glove, power))
          << glove << " " << power;
}

}  // namespace
