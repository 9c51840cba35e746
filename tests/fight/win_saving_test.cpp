/*
 * Plays won fights against a pref store whose disk can be told to refuse, and checks what the game
 * sees, what the disk holds and whether the notice shows. The fixture and the engine's store share
 * one Disk: a test sets its refusal or notSafe text, wins, runs frames, then clears the text and
 * looks again. Reads through the engine show the win at once, while reads of disk->saved show just
 * what was written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/prefs/saving_pref_store.h"
#include "fight/game_state.h"
#include "progress/save_notice.h"
#include "scenes/boot_scenes.h"
#include "tests/engine/refusing_pref_store.h"
#include "tests/fight/game_manager_fixture.h"

namespace {

eng::EngineConfig onDisk(const std::shared_ptr<RefusingPrefStore::Disk>& disk) {
  eng::EngineConfig config;
  config.prefs = std::make_unique<RefusingPrefStore>(disk);
  return config;
}

// A fight won while the disk says no: the game plays on with the win in
// memory and a notice on screen, and the disk gets all of it or none of it.
class WinOnARefusingDisk : public FightScene {
 protected:
  WinOnARefusingDisk() : WinOnARefusingDisk(std::make_shared<RefusingPrefStore::Disk>()) {}
  // The base is built before the member, so onDisk reads the pointer before it is moved into disk;
  // both ends then hold the same Disk.
  explicit WinOnARefusingDisk(std::shared_ptr<RefusingPrefStore::Disk> shared)
      : FightScene(onDisk(shared)), disk(std::move(shared)) {}

  void SetUp() override {
    FightScene::SetUp();
    buildSaveNotice(engine.persistentScene());
    engine.prefs().setInt("totalScore", 50);
    engine.prefs().setInt("SelectedLevel", 1);
    engine.prefs().setInt("TotalUnlockedLevels", 1);
    enterFight();
    // With 50 already stored, the 64 here and 100 more for the win make the 214 that the tests
    // expect.
    gm().currentScore = 64;
  }
  int onDiskInt(const char* key) { return disk->saved.getInt(key); }
  bool noticeShown() { return eng::findObject("SaveNotice") != nullptr; }
  void expectWinOnDisk(bool landed) {
    EXPECT_EQ(onDiskInt("totalScore"), landed ? 214 : 50);
    EXPECT_EQ(onDiskInt("BestScore"), landed ? 214 : 0);
    EXPECT_EQ(onDiskInt("unlockedLevls"), landed ? 2 : 1);
    EXPECT_EQ(onDiskInt("TotalUnlockedLevels"), landed ? 2 : 1);
  }

  std::shared_ptr<RefusingPrefStore::Disk> disk;
};

TEST_F(WinOnARefusingDisk, ItsCoinsAndUnlocksLandTogetherOnceTheDiskAcceptsAgain) {
  // The refusal is set before the win, so that even the first attempt to write it fails.
  disk->refusal = "database is locked";
  gm().OnlevelComplete();
  run(3.0f);
  EXPECT_TRUE(shown("LevelComplete")) << "the game goes on";
  EXPECT_TRUE(noticeShown());
  EXPECT_GT(disk->attempts, 3) << "refused writes are tried again while the fight plays";
  EXPECT_EQ(stored("totalScore"), 214) << "the game sees its own win";
  expectWinOnDisk(false);

  disk->refusal.clear();
  run(5.0f);
  expectWinOnDisk(true);
  EXPECT_FALSE(noticeShown());
  // All four keys must be in this one batch; finding them spread over several would mean that a
  // failure in between could leave coins without their unlock.
  const auto& win = disk->batches.back();
  for (const char* key : {"totalScore", "BestScore", "unlockedLevls", "TotalUnlockedLevels"})
    EXPECT_TRUE(std::any_of(win.begin(), win.end(), [&](const eng::PrefChange& c) { return c.key == key; }))
        << key << " is written in the win's batch";
}

TEST_F(WinOnARefusingDisk, TheNoticeShowsWhileAStoreThatSavesLaterCannotSaveWhatItTook) {
  gm().OnlevelComplete();
  // Set after the win: the disk has already taken the values, so the notice here is caused by
  // notSafe alone and not by a refused write.
  disk->notSafe = "the browser refused to store the progress";
  run(1.0f);
  expectWinOnDisk(true);
  EXPECT_TRUE(noticeShown());
  disk->notSafe.clear();
  run(1.0f);
  EXPECT_FALSE(noticeShown());
}

TEST_F(WinOnARefusingDisk, OnAFullDiskNothingIsHalfWrittenAndTheNextSceneRetries) {
  disk->refusal = "database or disk is full";
  gm().OnlevelComplete();
  run(3.0f);
  EXPECT_EQ(gm()._state, gameState::levelCompleted);
  EXPECT_TRUE(noticeShown());
  expectWinOnDisk(false);

  disk->refusal.clear();
  engine.scenes().loadScene("NewMenu");
  engine.step(frame);
  expectWinOnDisk(true);
  EXPECT_FALSE(engine.prefs().unsaved());
}

TEST_F(WinOnARefusingDisk, AWinAtTheIntLimitSaturatesInsteadOfWrapping) {
  // This is 47 below INT_MAX, so adding the win's 164 would pass the limit by 117. The level below
  // is at the limit itself, where adding one would overflow.
  engine.prefs().setInt("totalScore", 2147483600);
  engine.prefs().setInt("SelectedLevel", INT_MAX);
  gm().OnlevelComplete();
  EXPECT_EQ(onDiskInt("totalScore"), INT_MAX);
  EXPECT_EQ(onDiskInt("BestScore"), INT_MAX);
  EXPECT_EQ(onDiskInt("TotalUnlockedLevels"), 21) << "one past the last level, as winning level 20 opens";
}

}  // namespace
