/*
 * Checks the fight's HUD and result pages through the loaded scene: what is visible, the figures
 * written each frame, and where the buttons lead. Tests change the manager, roster or interface
 * directly and step a frame, because the displays are refreshed from those values on the next
 * frame. Buttons are pressed by object name, and scene changes are read as a destination once a
 * further frame has run.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "scenes/art.h"
#include "tests/fight/game_manager_fixture.h"

namespace {

using Hud = FightScene;

TEST_F(Hud, OpensOnACleanScreen) {
  enterFight();
  EXPECT_TRUE(shown("PlayAreaUi"));
  for (const char* hidden : {"LevelComplete", "LevelFail", "PauseUi", "ExitUi", "StoryUi", "SkipLevelPopUp"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  for (const auto& star : ui().stars) EXPECT_FALSE(star->enabled());
  for (const auto& star : ui().levelCompleteStars) EXPECT_FALSE(star->enabled());
  EXPECT_EQ(ui().scoreBarDown->fillAmount(), 0.0f);
}

// The bar beside the player's follows the selected enemy and goes with it.
TEST_F(Hud, ShowsTheSelectedEnemysHealth) {
  enterFight();
  // No enemy is selected on the new roster, so the first frame must keep the bar hidden. Later the
  // bar shows 40 of 100 as 0.4 and disappears when health reaches 0, although the enemy is still
  // selected.
  EnemyManager& roster = eng::activeScene().createObject("EnemyManager").addComponent<EnemyManager>();
  engine.step(frame);
  EXPECT_FALSE(shown("EnemyHealthBack"));
  EnemyCharacter& enemy = eng::activeScene().createObject("Enemy").addComponent<EnemyCharacter>();
  enemy.setEnabled(false);  // a stand-in: only its health is read
  roster.selectedEnemy = enemy;
  enemy.healthVal = 40.0f;
  engine.step(frame);
  EXPECT_TRUE(shown("EnemyHealthBack"));
  EXPECT_FLOAT_EQ(ui().enemyHealth->fillAmount(), 0.4f);
  EXPECT_EQ(ui().enemyHealthText->text, "ENEMY  40");
  enemy.healthVal = 0.0f;
  engine.step(frame);
  EXPECT_FALSE(shown("EnemyHealthBack"));
}

TEST_F(Hud, CountsInPlainNumbers) {
  enterFight();
  EXPECT_EQ(ui().hits->text, "Hits :  0");
  EXPECT_EQ(ui().target->text, "Target :  3");
  gm().currentScore = 1250;
  gm().currentHits = 12;
  gm().currentTargetCount = 2;
  engine.step(frame);
  EXPECT_EQ(ui().score->text, "1250");
  EXPECT_EQ(ui().hits->text, "Hits :  12");
  EXPECT_EQ(ui().target->text, "Target :  2");
  // A line written over elsewhere reads its figure again on the next frame.
  ui().hits->text = "Hits :  -";
  engine.step(frame);
  EXPECT_EQ(ui().hits->text, "Hits :  12");
  // The text is derived from the bar's fill: 0.855 is 85.5 percent and reads 86, so it is rounded
  // where cutting it off would give 85.
  ui().playerHealth->setFillAmount(0.855f);
  engine.step(frame);
  EXPECT_EQ(ui().playerHealthText->text, "HEALTH  86");
}

// The button shows the muted speaker while muted and the sounding one while
// sound plays.
TEST_F(Hud, TheSoundButtonSwitchesTheWholeGame) {
  enterFight();
  EXPECT_EQ(ui().soundTarget->sprite, ui().soundOff);
  press("SoundButton");
  EXPECT_EQ(engine.audio().listenerVolume(), 0.0f);
  // The flag is true while the game is muted, the reverse of what its name may suggest.
  EXPECT_TRUE(StaticVariables::soundVal);
  EXPECT_EQ(ui().soundTarget->sprite, art::speakerOff());
  press("SoundButton");
  EXPECT_EQ(engine.audio().listenerVolume(), 1.0f);
  EXPECT_FALSE(StaticVariables::soundVal);
  EXPECT_EQ(ui().soundTarget->sprite, art::speakerOn());
}

TEST_F(Hud, PausesAndResumes) {
  enterFight();
  press("PauseButton");
  // A scale of 0 stops game time, yet the resume button still has to work, so it cannot depend on
  // scaled time passing.
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(shown("PauseUi"));
  press("ResumeButton");
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(shown("PauseUi"));
  EXPECT_EQ(GameConfigs::mee, nullptr) << "no broker in this launch, and the pause still works";
}

TEST_F(Hud, TheResultPagesLeadOnThroughTheLoadingScreen) {
  struct Case {
    bool win;
    const char* button;
    const char* destination;
  };
  const Case cases[] = {
      {true, "CompleteNextButton", "Loading:ThemeSelection"},
      {true, "CompleteReplayButton", "Loading:LevelSelection"},
      {true, "CompleteMenuButton", "Loading:NewMenu"},
      {false, "FailReplayButton", "Loading:LevelSelection"},
      {false, "FailMenuButton", "Loading:NewMenu"},
      {true, "CompleteNextFightButton", "Loading:SS_Level1"},
      {false, "FailRetryButton", "Loading:SS_Level1"},
  };
  for (const Case& c : cases) {
    // Every case loads its own fight, since an outcome is decided once per fight and a press
    // leaves the scene.
    enterFight();
    if (c.win) {
      gm().OnlevelComplete();
    } else {
      gm().OnLevelFail();
    }
    // Long enough for the won page, which opens after a delay in slowed time; the failed page is
    // up at once.
    run(4.0f);
    press(c.button);
    // The scene change asked for by the press takes effect on the next frame.
    engine.step(frame);
    EXPECT_EQ(destination(), c.destination) << c.button;
  }
}

// Hits paid 26 and the win 100 on a balance of 40: the page counts the 126
// this fight earned up from 0, then the balance up to 166.
TEST_F(Hud, TheWonPageCountsTheCoinsEarnedThenTheBalance) {
  engine.prefs().setInt("totalScore", 40);
  enterFight();
  gm().currentScore = 26;
  gm().OnlevelComplete();
  engine.time().setTimeScale(1.0f);  // the fighter, absent here, eases it back
  // Waits for the page frame by frame, so the timings below start when it opens. The limit of 600
  // frames keeps a page that fails to open from hanging the test.
  for (int i = 0; i < 600 && !shown("LevelComplete"); ++i) engine.step(frame);
  ASSERT_TRUE(shown("LevelComplete"));
  engine.step(frame);
  const eng::Text& earned = *ui().levelCompEarned;
  const eng::Text& balance = *ui().totalScoreVal;
  EXPECT_EQ(earned.text, "0");
  EXPECT_EQ(balance.text, "40");
  run(1.2f);
  const int midway = std::stoi(earned.text);
  // Strict bounds on both sides prove that the figure is counting, neither still at 0 nor already
  // finished.
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 126);
  // At 1.65 seconds the first count is complete and the balance still reads 40, so the second
  // count waits for the first. Two more seconds bring it to 40 + 126 = 166.
  run(0.45f);
  EXPECT_EQ(earned.text, "126");
  EXPECT_EQ(balance.text, "40");
  run(2.0f);
  EXPECT_EQ(balance.text, "166");
}

}  // namespace
