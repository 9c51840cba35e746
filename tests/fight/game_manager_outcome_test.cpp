/*
 * Plays fights through the shared scene fixture and checks how the game manager takes its rules,
 * lights its stars and settles a win or a loss. A test sets the static mirrors and stored
 * preferences first and then enters the fight, because level, equipment and balance are taken up
 * at that point. Hits and score are written straight into the manager, an outcome is called, and
 * the store, the mirrors and the pages are compared. The skip tests follow a count of losses from
 * one fight to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/score_particle.h"
#include "progress/level_table.h"
#include "tests/fight/game_manager_fixture.h"

namespace {

class Referee : public FightScene {
 protected:
  // Row 7 differs from the other nineteen in every field, so a fight that read a wrong row would
  // show it. The table goes into a static, so it stays published for later fights in the same
  // test.
  void publishTable() {
    std::vector<levelsData> table(20, levelsData{5, 40, 300, 90});
    table[7] = {6, 20, 250, 75};
    StaticVariables::_levelsData = std::make_shared<const std::vector<levelsData>>(table);
  }
  int litStars() {
    int n = 0;
    for (const auto& s : ui().stars) n += s->enabled() ? 1 : 0;
    return n;
  }
  // Sets the count outright instead of adding to it, then steps one frame so the bar and stars
  // follow: land(7) after land(6) means seven hits, not thirteen.
  void land(int hits) {
    gm().currentHits = hits;
    engine.step(frame);
  }
};

TEST_F(Referee, TakesTheSelectedLevelsRulesFromThePublishedTable) {
  publishTable();
  StaticVariables::selectedLevel = 7;
  enterFight();
  EXPECT_EQ(gm().targetCount, 6);
  EXPECT_EQ(gm().targetHits, 20);
  EXPECT_EQ(gm().reward, 250);
  EXPECT_EQ(gm().targetTime, 75);
  EXPECT_EQ(gm().currentTargetCount, 6);
}

// A level handed over from outside the table (a stored value out of range)
// must not read past it: the fight keeps the scene's rules.
TEST_F(Referee, FightsByTheSceneRulesWithoutTheTableOrOutsideIt) {
  // 0 must come first: it is a valid index and tests the missing table, while the later values
  // publish one. 20 is one past the last index, 19.
  for (int selected : {0, 20, -1, 1000}) {
    StaticVariables::selectedLevel = selected;
    if (selected != 0) publishTable();
    enterFight();
    EXPECT_EQ(gm().targetHits, 10) << selected;
    EXPECT_EQ(gm().reward, 100) << selected;
    EXPECT_EQ(gm().currentTargetCount, 3) << selected;
  }
}

TEST_F(Referee, DerivesStrengthAndShieldFromTheEquipmentWorn) {
  struct Case {
    int gloves, power, jacket, strength;
  };
  // The expected strengths agree with gloves plus half the power, rounded down: 3 + 1 = 4, 1 + 0 =
  // 1 and 0 + 2 = 2. The jacket goes to the shield and leaves strength alone.
  for (const Case c : {Case{3, 3, 2, 4}, Case{1, 1, 0, 1}, Case{0, 4, 4, 2}}) {
    StaticVariables::currentglouse = c.gloves;
    StaticVariables::currentPower = c.power;
    StaticVariables::currentJacket = c.jacket;
    enterFight();
    EXPECT_EQ(gm().currentStrength, c.strength);
    EXPECT_EQ(gm().currentShield, c.jacket);
  }
}

// The skip spends from the mirror, so a fight starts with it equal to the
// store; the other mirrors keep what the scenes set in memory.
TEST_F(Referee, MirrorsTheStoredBalanceOnlyWhenTheFightStarts) {
  engine.prefs().setInt("totalScore", 740);
  // Differs from the mirror's 1, so copying this value at the start of the fight would be noticed.
  engine.prefs().setInt("unlockedLevls", 9);
  StaticVariables::tutoShown = "true";
  enterFight();
  EXPECT_EQ(StaticVariables::totalScore, 740);
  EXPECT_EQ(StaticVariables::unlockedLevels, 1);
  EXPECT_EQ(StaticVariables::tutoShown, "true");
}

TEST_F(Referee, LightsEachStarOnlyPastItsMark) {
  enterFight();  // 10 hits fill the bar
  struct Case {
    int hits, stars;
  };
  // The cases sit on both sides of each mark. With ten hits for a full bar, the first star lights
  // between 0.2 and 0.3, the second between 0.6 and 0.7, and the third at a full bar.
  for (const Case c : {Case{2, 0}, Case{3, 1}, Case{6, 1}, Case{7, 2}, Case{9, 2}, Case{10, 3}}) {
    land(c.hits);
    EXPECT_EQ(litStars(), c.stars) << c.hits << " hits";
    EXPECT_FLOAT_EQ(ui().scoreBarDown->fillAmount(), c.hits / 10.0f);
  }
}

TEST_F(Referee, ScoresLegHitsAboveHandHits) {
  enterFight();
  gm().IncreaseScore(true);
  EXPECT_EQ(ScoreParticle::val, 18);
  gm().IncreaseScore(false);
  // The particle value holds the latest hit alone, while the score adds them up: 18 + 8 = 26.
  EXPECT_EQ(ScoreParticle::val, 8);
  EXPECT_EQ(gm().currentScore, 26);
}

TEST_F(Referee, AWinStoresCoinsRewardBestBalanceAndBothUnlocks) {
  engine.prefs().setInt("totalScore", 50);
  engine.prefs().setInt("SelectedLevel", 1);
  engine.prefs().setInt("TotalUnlockedLevels", 1);
  enterFight();
  // Score and hits are set apart from each other, so the 64 coins do not depend on the 7 hits,
  // which earn two stars.
  gm().currentScore = 64;
  land(7);
  // Together with the frame stepped by land this stays below 13 seconds, so the page's "12" shows
  // that the time is cut to whole seconds, not rounded.
  run(12.9f);
  gm().OnlevelComplete();
  EXPECT_EQ(stored("totalScore"), 50 + 64 + 100);
  EXPECT_EQ(stored("BestScore"), 214);
  EXPECT_EQ(StaticVariables::totalScore, 50) << "a win pays into the store only";
  EXPECT_EQ(stored("unlockedLevls"), 2);
  EXPECT_EQ(StaticVariables::unlockedLevels, 2);
  EXPECT_EQ(gm().gotStars, 2);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.6f);
  EXPECT_FALSE(shown("PlayAreaUi"));
  EXPECT_EQ(ui().levlCompTime->text, "12");
  EXPECT_EQ(ui().levelCompHits->text, "7");
  EXPECT_EQ(ui().levelCompreward->text, "100");
  EXPECT_EQ(ui().levlCompTarget->text, "3");
  EXPECT_EQ(ui().totalScoreVal->text, "214");
  EXPECT_EQ(stored("TotalUnlockedLevels"), 2) << "the scene-based unlock lands with the coins";

  // The win slowed time to 0.6, so 1.5 seconds of game time take 2.5 seconds of frames. The unlock
  // is read again afterwards to show that opening the page does not add a second one.
  run(1.5f / 0.6f);
  EXPECT_TRUE(shown("LevelComplete"));
  EXPECT_EQ(stored("TotalUnlockedLevels"), 2);
  run(3.0f);
  for (int i = 0; i < 3; ++i) {
    const eng::Image& star = *ui().levelCompleteStars[static_cast<std::size_t>(i)];
    EXPECT_EQ(star.enabled(), i < 2) << i;
    if (i < 2) {
      EXPECT_EQ(star.transform().localScale(), glm::vec3(1.0f)) << i;
    }
  }
}

TEST_F(Referee, UnlocksFollowTheirOwnRules) {
  // The two flows count differently: selected starts at 0 and the SelectedLevel preference at 1,
  // so 4 and 5 both name the newest of five levels.
  struct Case {
    int unlocked, selected, unlockedAfter;
    int selectedLevelPref, totalBefore, totalAfter;
  };
  const Case cases[] = {
      {5, 4, 6, 5, 5, 6},      // the newest level in both flows
      {5, 1, 5, 2, 5, 5},      // an older level
      {20, 19, 20, 20, 20, 21},  // the last level: no cap in the scene-based flow
  };
  for (const Case& c : cases) {
    // This sets the mirror and not the store, so the stored figure checked below comes from the
    // mirror: the second case reads 5 although the first left 6.
    StaticVariables::unlockedLevels = c.unlocked;
    StaticVariables::selectedLevel = c.selected;
    engine.prefs().setInt("SelectedLevel", c.selectedLevelPref);
    engine.prefs().setInt("TotalUnlockedLevels", c.totalBefore);
    enterFight();
    gm().OnlevelComplete();
    run(3.0f);
    EXPECT_EQ(stored("unlockedLevls"), c.unlockedAfter) << c.unlocked;
    EXPECT_EQ(stored("TotalUnlockedLevels"), c.totalAfter) << c.unlocked;
  }
}

// The stars go to the level the arena laid out, whether the menu stage
// handed over 0..19 or a selection scene the place within the arena.
TEST_F(Referee, AWinKeepsItsStarsForTheLevelFoughtBestFirst) {
  struct Case {
    int arena, selected, hits;
    const char* kept;
  };
  // The rows build on each other, since the stored string carries over from case to case. Place 1
  // in arena 2 and level 11 both lead to the digit at index 11, which rises from 2 to 3 and then
  // survives a fight without stars.
  const Case cases[] = {
      {0, 0, 10, "30000000000000000000"},
      {0, 0, 3, "30000000000000000000"},  // one star later leaves the three
      {2, 1, 7, "30000000000200000000"},
      {2, 11, 10, "30000000000300000000"},
      {3, 4, 0, "30000000000300000000"},  // no star, nothing to keep
  };
  for (const Case& c : cases) {
    StaticVariables::selectedLevel = c.selected;
    enterFight();
    // Has to follow enterFight, because it belongs to the manager of the fight just loaded.
    gm().arenaIndex = c.arena;
    land(c.hits);
    gm().OnlevelComplete();
    EXPECT_EQ(engine.prefs().getString("unlockedStars"), c.kept) << c.arena << " " << c.selected;
    EXPECT_EQ(StaticVariables::unlockedStars, c.kept);
  }
}

TEST_F(Referee, BestBalanceOnlyRisesAtWins) {
  engine.prefs().setInt("BestScore", 900);
  engine.prefs().setInt("totalScore", 300);
  enterFight();
  gm().OnlevelComplete();
  // 300 plus the reward of 100 stays below the best of 900, so the best is left alone.
  EXPECT_EQ(stored("totalScore"), 400);
  EXPECT_EQ(stored("BestScore"), 900);
}

// The roster calls the win again whenever its list runs empty (the
// tutorial's closing call), and a fighter may die as the last enemy falls.
TEST_F(Referee, DecidesTheOutcomeOnce) {
  enterFight();
  gm().OnlevelComplete();
  // A second payment would make the balance 200, and the failure after it would raise the loss
  // count.
  gm().OnlevelComplete();
  gm().OnLevelFail();
  EXPECT_EQ(stored("totalScore"), 100);
  EXPECT_EQ(gm()._state, gameState::levelCompleted);
  EXPECT_EQ(GameManager::LevelFailCount2, 0);
  run(3.0f);
  EXPECT_FALSE(shown("LevelFail"));

  enterFight();
  gm().OnLevelFail();
  gm().OnlevelComplete();
  EXPECT_EQ(stored("totalScore"), 100);
  EXPECT_EQ(gm()._state, gameState::levelFailed);
  EXPECT_EQ(GameManager::LevelFailCount2, 1);
}

TEST_F(Referee, ALossShowsTheFailedPageAndKeepsTheBalance) {
  engine.prefs().setInt("totalScore", 70);
  enterFight();
  // Coins won by hits are lost with the fight; a nonzero score makes a wrong payment visible.
  gm().currentScore = 40;
  gm().OnLevelFail();
  EXPECT_EQ(gm()._state, gameState::levelFailed);
  EXPECT_TRUE(shown("LevelFail"));
  EXPECT_FALSE(shown("PlayAreaUi"));
  EXPECT_EQ(stored("totalScore"), 70);
}

// The loss count is static and outlives the scene, which is what lets these tests add up losses
// over several fights.
class SkipOffer : public Referee {
 protected:
  // Loses `times` fights in a row, each in a freshly loaded scene as a replay does.
  void lose(int times) {
    for (int i = 0; i < times; ++i) {
      enterFight();
      gm().OnLevelFail();
    }
  }
};

TEST_F(SkipOffer, ComesThreeSecondsAfterTheThirdLossOnTheNewestLevel) {
  StaticVariables::unlockedLevels = 4;
  StaticVariables::selectedLevel = 3;
  lose(2);
  run(4.0f);
  EXPECT_FALSE(shown("SkipLevelPopUp"));
  lose(1);
  // The two runs bracket the delay: nothing at 2.9 seconds, the offer by 3.1. The count is back at
  // 0 by then, so the next offer needs three new losses.
  run(2.9f);
  EXPECT_FALSE(shown("SkipLevelPopUp"));
  run(0.2f);
  EXPECT_TRUE(shown("SkipLevelPopUp"));
  EXPECT_EQ(GameManager::LevelFailCount2, 0);
}

TEST_F(SkipOffer, NeverComesForAnOlderOrTheLastLevelAndTheCountStartsOver) {
  struct Case {
    int unlocked, selected;
  };
  // Index 1 is older than the newest of four levels, and index 19 is the last of twenty. The third
  // loss clears the count even though no offer follows.
  for (const Case c : {Case{4, 1}, Case{20, 19}}) {
    StaticVariables::unlockedLevels = c.unlocked;
    StaticVariables::selectedLevel = c.selected;
    lose(3);
    EXPECT_EQ(GameManager::LevelFailCount2, 0);
    run(4.0f);
    EXPECT_FALSE(shown("SkipLevelPopUp")) << c.unlocked;
  }
}

TEST_F(SkipOffer, AWinInBetweenStartsTheCountOver) {
  StaticVariables::unlockedLevels = 4;
  StaticVariables::selectedLevel = 3;
  lose(2);
  enterFight();
  gm().OnlevelComplete();
  // The win opened a fifth level, so level index 3 would no longer be the newest and the offer
  // would stay away for that reason. Setting 4 again leaves the loss count as the cause.
  StaticVariables::unlockedLevels = 4;
  lose(2);
  run(4.0f);
  EXPECT_FALSE(shown("SkipLevelPopUp"));
  EXPECT_EQ(GameManager::LevelFailCount2, 2);
}

}  // namespace
