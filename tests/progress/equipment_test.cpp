/*
 * Checks the rules for buying, equipping and wearing items directly, without the menu page. Each
 * test starts from first-run values loaded into StaticVariables, sets a balance and calls the
 * equipment functions with a price of its own. The results are read from the preferences and,
 * where it matters, from StaticVariables as well, because a purchase has to keep the two in step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "progress/equipment.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"

namespace {

using equipment::Purchase;
using enum upgradePageList;

// A fresh store, loaded as the game loads it.
class Wardrobe : public ::testing::Test {
 protected:
  // Also called by hand between the cases of one test below, so it must be able to run more than
  // once on the same engine.
  void SetUp() override {
    StaticVariables::reset();
    UnlockSetter::applyFirstRunValues();
    UnlockSetter::loadStoredValues();
  }
  // Sets the stored and the loaded balance together; setting just one would start a purchase from
  // two different amounts.
  void coins(int n) {
    engine.prefs().setInt("totalScore", n);
    StaticVariables::totalScore = n;
  }
  int storedCoins() { return engine.prefs().getInt("totalScore"); }
  eng::Engine engine;
};

TEST_F(Wardrobe, ExactlyThePriceBuysAndEquipsAndLeavesNothing) {
  coins(300);
  EXPECT_EQ(equipment::buy(tattoos, 1, 300), Purchase::bought);
  EXPECT_EQ(storedCoins(), 0);
  EXPECT_EQ(StaticVariables::totalScore, 0);
  EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "01000");
  EXPECT_EQ(engine.prefs().getInt("currentSelectedTatoo"), 1);
  EXPECT_EQ(StaticVariables::currenttattoo, 1);
}

TEST_F(Wardrobe, OneCoinShortChangesNothing) {
  coins(299);
  EXPECT_EQ(equipment::buy(tattoos, 1, 300), Purchase::tooFewCoins);
  EXPECT_EQ(storedCoins(), 299);
  EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "00000");
  // Index 5 is the bare skin, the tattoo category's value before anything is bought.
  EXPECT_EQ(engine.prefs().getInt("currentSelectedTatoo"), 5);
}

// An owned item is worn again for free, even with too few coins for its price.
TEST_F(Wardrobe, AnOwnedItemIsNotChargedAgain) {
  coins(1000);
  ASSERT_EQ(equipment::buy(glouses, 2, 600), Purchase::bought);
  ASSERT_EQ(equipment::buy(glouses, 1, 300), Purchase::bought);
  // After 600 and 300 are spent, 100 coins are left, less than the price of 600. The answer is
  // still alreadyOwned, so ownership is settled before the balance is looked at. The call also
  // puts glove 2 back on in place of glove 1.
  EXPECT_EQ(equipment::buy(glouses, 2, 600), Purchase::alreadyOwned);
  EXPECT_EQ(storedCoins(), 100);
  EXPECT_EQ(engine.prefs().getString("unlockedGlouses"), "01100");
  EXPECT_EQ(engine.prefs().getInt("currentSelectedGlouse"), 2);
}

TEST_F(Wardrobe, TheSignInGloveIsNeverSold) {
  coins(100000);
  // The balance covers the price of 50 many times over, so the refusal comes from the item itself.
  EXPECT_EQ(equipment::buy(glouses, 3, 50), Purchase::notForSale);
  EXPECT_EQ(storedCoins(), 100000);
  EXPECT_EQ(engine.prefs().getString("unlockedGlouses"), "00000");
  EXPECT_FALSE(equipment::owns(glouses, 3));
}

TEST_F(Wardrobe, OnlyOwnedItemsCanBeEquipped) {
  for (upgradePageList c : upgradeCategories) {
    const int before = equipment::equipped(c);
    EXPECT_FALSE(equipment::equip(c, 2)) << upgradePageListName(c);
    EXPECT_EQ(equipment::equipped(c), before);
  }
  EXPECT_TRUE(equipment::equip(jackets, 0));
  // Indices outside the category are refused like items not owned, so a caller may pass them
  // without a range check.
  EXPECT_FALSE(equipment::equip(jackets, 7));
  EXPECT_FALSE(equipment::equip(jackets, -1));
  coins(500);
  equipment::buy(strength, 4, 500);
  // The purchase has already put item 4 on; equipping the worn item again still counts as a
  // success.
  EXPECT_TRUE(equipment::equip(strength, 4));
  EXPECT_EQ(engine.prefs().getInt("currentSelectedPower"), 4);
}

// A damaged string keeps what it still says when the next purchase stores
// it whole again.
TEST_F(Wardrobe, AShortOwnedStringIsStoredWholeAgainWithWhatItHeld) {
  // Two characters where five are expected. Places past the end read as not owned, and the
  // purchase fills the string up before setting place 3: "11" becomes "11000" and then "11010".
  StaticVariables::unlockedJackets = "11";
  coins(100);
  EXPECT_TRUE(equipment::owns(jackets, 1));
  EXPECT_FALSE(equipment::owns(jackets, 3));
  EXPECT_EQ(equipment::buy(jackets, 3, 100), Purchase::bought);
  EXPECT_EQ(engine.prefs().getString("unlockedJackets"), "11010");
}

TEST_F(Wardrobe, StoredIndicesOutsideTheirCategoryOrADamagedStringWearTheFreshStartLook) {
  struct Case {
    const char* what;
    upgradePageList category;
    const char* ownedKey;
    const char* indexKey;
    std::string owned;
    int stored, worn;
  };
  // The fallback is 0, except for tattoos, where it is 5, the bare skin. Owning all the items does
  // not rescue an index out of range, as "11111" with tattoo 6 shows. A string of the wrong length
  // rejects even an index it marks as owned: "0100000" with tattoo 1 gives 5.
  const Case cases[] = {
      {"tattoo 5 is the bare skin", tattoos, "unlockedTatoos", "currentSelectedTatoo", "00000", 5, 5},
      {"tattoo past the bare skin", tattoos, "unlockedTatoos", "currentSelectedTatoo", "11111", 6, 5},
      {"negative glove", glouses, "unlockedGlouses", "currentSelectedGlouse", "11111", -2, 0},
      {"jacket past the last", jackets, "unlockedJackets", "currentSelectedJacket", "11111", 5, 0},
      {"strength far out", strength, "unlockedStrength", "currentSelectedPower", "11111", 99, 0},
      {"worn as stored", jackets, "unlockedJackets", "currentSelectedJacket", "10010", 3, 3},
      {"short string", glouses, "unlockedGlouses", "currentSelectedGlouse", "11", 1, 0},
      {"long string", tattoos, "unlockedTatoos", "currentSelectedTatoo", "0100000", 1, 5},
  };
  for (const Case& c : cases) {
    // Clears the static values the previous case loaded, so that each result comes from the two
    // preferences written next.
    SetUp();
    engine.prefs().setString(c.ownedKey, c.owned);
    engine.prefs().setInt(c.indexKey, c.stored);
    UnlockSetter::loadStoredValues();
    EXPECT_EQ(equipment::worn(c.category), c.worn) << c.what;
  }
}

TEST_F(Wardrobe, GlovesAndStrengthRaiseDamageAndTheJacketShields) {
  // Set directly, with nothing bought: these figures are worked out from the worn indices alone.
  StaticVariables::currentglouse = 3;
  StaticVariables::currentPower = 3;
  StaticVariables::currentJacket = 2;
  EXPECT_EQ(equipment::strengthFromWorn(), 4);
  EXPECT_EQ(equipment::shieldFromWorn(), 2);
  // No glove has index 40. The strength item is unchanged, yet the figure drops from 4 to 1.
  StaticVariables::currentglouse = 40;
  EXPECT_EQ(equipment::strengthFromWorn(), 1);
}

}  // namespace
