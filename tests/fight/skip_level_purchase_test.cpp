/*
 * Checks the offer to skip a level for coins: the charge, the unlock, and the scene each answer
 * leads to. The helper puts coins and progress in place before entering the fight, since the
 * balance mirror is filled at the start, and then opens the pop-up directly instead of losing
 * three times. A button press is followed by a frame before the destination is read.
 */
#include <gtest/gtest.h>

#include "fight/skip_level.h"
#include "tests/fight/game_manager_fixture.h"

namespace {

class Skip : public FightScene {
 protected:
  // The offer after three losses on the newest level, with `coins` in the store.
  void offer(int coins, int unlocked) {
    engine.prefs().setInt("totalScore", coins);
    engine.prefs().setInt("TotalUnlockedLevels", 3);
    StaticVariables::unlockedLevels = unlocked;
    StaticVariables::selectedLevel = unlocked - 1;
    enterFight();
    gm().ShowSkipLevelPopUp();
    engine.step(frame);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(shown("SkipLevelPopUp"));
  }
};

TEST_F(Skip, CostsExactlyFiveHundredAndOpensTheNextLevel) {
  struct Case {
    int coins, unlocked, coinsAfter, unlockedAfter;
  };
  // 500 is just enough and leaves 0. With all twenty levels open the price is still taken, and the
  // count stays at 20.
  for (const Case c : {Case{500, 4, 0, 5}, Case{1234, 4, 734, 5}, Case{800, 20, 300, 20}}) {
    offer(c.coins, c.unlocked);
    press("SkipYesButton");
    EXPECT_FALSE(shown("SkipLevelPopUp"));
    EXPECT_EQ(StaticVariables::totalScore, c.coinsAfter);
    EXPECT_EQ(stored("totalScore"), c.coinsAfter);
    EXPECT_EQ(stored("unlockedLevls"), c.unlockedAfter);
    EXPECT_EQ(stored("TotalUnlockedLevels"), 3) << "the scene-based flow keeps its count";
    engine.step(frame);
    EXPECT_EQ(destination(), "Loading:ThemeSelection");
    EXPECT_FALSE(MenuManager::gotostore);
  }
}

TEST_F(Skip, WithTooFewCoinsSendsThePlayerToTheMenusStore) {
  offer(499, 4);
  press("SkipYesButton");
  EXPECT_FALSE(shown("SkipLevelPopUp"));
  EXPECT_TRUE(MenuManager::gotostore);
  EXPECT_EQ(stored("totalScore"), 499);
  // The offer raised the unlock count in the mirror alone, so the stored 1 shows that the refusal
  // saved nothing.
  EXPECT_EQ(stored("unlockedLevls"), 1);
  engine.step(frame);
  EXPECT_EQ(destination(), "Loading:Menu");
}

TEST_F(Skip, NoClosesThePopUpAndChangesNothing) {
  offer(900, 4);
  press("SkipNoButton");
  engine.step(frame);
  EXPECT_FALSE(shown("SkipLevelPopUp"));
  EXPECT_EQ(stored("totalScore"), 900);
  EXPECT_EQ(destination(), "Fight");
}

// The pointer is static, so it would dangle if it were not cleared when the scene is replaced.
TEST_F(Skip, ThePopUpIsKnownOnlyWhileItsSceneLasts) {
  offer(900, 4);
  EXPECT_NE(SkipLevel::myScript, nullptr);
  engine.scenes().loadScene("Other");
  engine.step(frame);
  EXPECT_EQ(SkipLevel::myScript, nullptr);
}

}  // namespace
