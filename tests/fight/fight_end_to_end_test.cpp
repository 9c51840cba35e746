/*
 * Plays whole fights in a real arena, with a bot or with nobody at the controls, and checks the
 * verdict, the sounds and the stored progress. Each test builds the launch first, because that
 * resets the statics, then sets the player's progress and opens the arena. Running out of frames
 * is not an error in itself; the checks after the run reveal it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/tutorial_manager.h"
#include "progress/static_variables.h"
#include "tests/fight/fight_fixture.h"

namespace {

// One minute counted in frames: 60 s of 60 frames, so 3 * minutes is 10800 steps.
constexpr int minutes = 60 * 60;

// False as long as no manager exists, so it can be polled at any moment.
bool decided() { return GameManager::_instance && GameManager::_instance->_state != gameState::playing; }

// Counts exact clip names in the engine's log, which begins anew with each launch's engine.
long soundsOf(const std::string& clip) {
  const auto& log = eng::audio().log();
  return std::count_if(log.begin(), log.end(), [&](const eng::AudioEvent& e) { return e.clip == clip; });
}

}  // namespace

TEST(FightEndToEnd, AFreshPlayersFirstFightIsTheTutorialAndTheBotFinishesIt) {
  FightLaunch launch;
  StaticVariables::tutoShown = "false";
  // The flag is set in memory and in the store, because finishing the tutorial has to change both.
  eng::prefs().setString("tutoComplete", "false");
  launch.bot.emplace(11);
  launch.openArena("SS_Level1", 0);
  ASSERT_NE(GameManager::_instance->_tutoManager.get(), nullptr);

  // Stops as soon as the flag turns, which is why the level itself is still being played
  // afterwards.
  launch.run(2 * minutes, [] { return StaticVariables::tutoShown == "true"; });

  const TutorialManager& tuto = *GameManager::_instance->_tutoManager;
  EXPECT_EQ(tuto.number, 7);
  EXPECT_EQ(eng::prefs().getString("tutoComplete"), "true");
  EXPECT_EQ(GameManager::_instance->_state, gameState::playing);
}

TEST(FightEndToEnd, TheBotWinsANormalLevelByContactAndTheWinIsStored) {
  FightLaunch launch;
  StaticVariables::tutoShown = "true";
  StaticVariables::unlockedLevels = 1;
  launch.bot.emplace(3);
  launch.openArena("SS_Level1", 0);

  launch.run(3 * minutes, decided);

  const GameManager& gm = *GameManager::_instance;
  ASSERT_EQ(gm._state, gameState::levelCompleted);
  // Without at least one hit the comparison of sounds with hits could pass as 0 against 0.
  EXPECT_GT(gm.currentHits, 0);
  // Every blow that lands by contact sounds its kick or its punch once.
  EXPECT_EQ(soundsOf("kick1") + soundsOf("Hit1"), gm.currentHits);
  // The store starts empty, so the total is this one fight's score and reward.
  EXPECT_EQ(eng::prefs().getInt("totalScore"), gm.currentScore + gm.reward);
  EXPECT_EQ(eng::prefs().getInt("unlockedLevls"), 2);
}

TEST(FightEndToEnd, AnIdlePlayerLosesToBlowsThatLandByContact) {
  FightLaunch launch;
  StaticVariables::tutoShown = "true";
  // No bot is set, so run() only steps the engine and no gesture is made.
  launch.openArena("SS_Level1", 2);

  launch.run(5 * minutes, decided);

  EXPECT_EQ(GameManager::_instance->_state, gameState::levelFailed);
  EXPECT_LE(CharacterControl::_instance->playerhealthVal, 0.0f);
  EXPECT_GT(soundsOf("gotHit"), 0);
  EXPECT_EQ(GameManager::_instance->currentHits, 0);
}

TEST(FightEndToEnd, AFinishingMoveOnTheLastEnemySlowsTimeAndKillsIt) {
  FightLaunch launch;
  StaticVariables::tutoShown = "true";
  launch.bot.emplace(5);
  launch.openArena("SS_Level1", 0);
  auto finishing = [] {
    const kicks k = CharacterControl::_instance->selectedKick;
    return k == kicks::BackFlipHit || k == kicks::FinishMoveHands;
  };

  launch.run(3 * minutes, finishing);
  // The run may have ended at its frame limit, and the checks that follow make sense only during a
  // finishing move.
  ASSERT_TRUE(finishing());
  EXPECT_FLOAT_EQ(eng::time().timeScale(), 0.5f);
  ASSERT_EQ(EnemyManager::_instance->_enemies.size(), 1u);
  // The reference is taken while the enemy is still in the roster, so that it can be examined
  // after its death.
  eng::Ref<EnemyCharacter> last = EnemyManager::_instance->_enemies.front();

  launch.run(10 * 60, decided);

  EXPECT_EQ(GameManager::_instance->_state, gameState::levelCompleted);
  ASSERT_TRUE(last);
  EXPECT_LE(last->healthVal, 0.0f);
  // Fall 1 belongs to both finishing moves, so it does not matter which one the bot made.
  EXPECT_EQ(last->_self->getInteger("SelectedDeadNumber"), 1);
}
