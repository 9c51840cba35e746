/*
 * Runs whole race fights against a fake server and checks what they pay and report. SetUp takes
 * the client through matching, ready and go before the fight scene is entered. A finished fight
 * then holds its coins until a result arrives, the connection drops or the client's patience runs
 * out. Two clocks are involved: frames move the fight, while the client sees the time passed to
 * poll. The preference store writes to a disk object the test also holds, so saved values and
 * write batches can be inspected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "fight/game_state.h"
#include "fight/race_link.h"
#include "race/race_client.h"
#include "tests/engine/refusing_pref_store.h"
#include "tests/fight/game_manager_fixture.h"
#include "tests/race/fake_race_server.h"

namespace {

using Json = nlohmann::json;

// The store shares the disk with the caller, so the test can still read what was saved after the
// engine has taken over the config.
eng::EngineConfig onDisk(const std::shared_ptr<RefusingPrefStore::Disk>& disk) {
  eng::EngineConfig config;
  config.prefs = std::make_unique<RefusingPrefStore>(disk);
  return config;
}

const char* const noStars = "00000000000000000000";

// A fight the race server started: level 5 of a player who has five open,
// with 50 coins and 64 won by hits; the HUD's reward is 100.
class RaceFight : public FightScene {
 protected:
  RaceFight() : RaceFight(std::make_shared<RefusingPrefStore::Disk>()) {}
  // The base class is initialized before the member, so onDisk reads the pointer while it is still
  // set; the move into disk comes afterwards.
  explicit RaceFight(std::shared_ptr<RefusingPrefStore::Disk> shared)
      : FightScene(onDisk(shared)), disk(std::move(shared)) {}

  void SetUp() override {
    FightScene::SetUp();
    engine.prefs().setInt("totalScore", 50);
    engine.prefs().setInt("unlockedLevls", 5);
    engine.prefs().setInt("TotalUnlockedLevels", 5);
    engine.prefs().setInt("SelectedLevel", 5);
    engine.prefs().setString("unlockedStars", noStars);
    // Copies the stored values into the static mirrors, so it must come after the preferences are
    // set. The selected level follows by hand, counted from 0: 4 is the race's level 5.
    UnlockSetter::loadStoredValues();
    StaticVariables::selectedLevel = 4;
    // The handshake has a fixed order: the client asks, the server accepts and names the match,
    // the client reports ready, and "go" starts the race. Server messages take effect at the next
    // poll.
    client.quickRace(5);
    server.accept();
    server.say({{"type", "matched"}, {"room", "ABC234"}, {"level", 5}, {"seed", 3}, {"dt", 1.0 / 60}});
    poll();
    client.ready({{"start", true}});
    server.say({{"type", "go"}});
    poll();
    enterFight();
    gm().currentScore = 64;
    // Taken last, so the writes made while setting up are not counted as part of the fight.
    batchesBefore = disk->batches.size();
  }
  void poll(double later = 0.0) {
    wall += later;
    client.poll(wall);
  }
  // The poll hands the message to the client, and the frame after it lets the fight act on the
  // outcome.
  void serverSays(const Json& m) {
    server.say(m);
    poll();
    engine.step(frame);
  }
  // Level 5 is the newest of five, so an ordinary win here would raise both unlock counts to 6 and
  // keep stars. A race must leave all of that as it was.
  void expectNothingButCoinsChanged() {
    EXPECT_EQ(stored("unlockedLevls"), 5);
    EXPECT_EQ(stored("TotalUnlockedLevels"), 5);
    EXPECT_EQ(engine.prefs().getString("unlockedStars"), noStars);
    EXPECT_EQ(GameManager::LevelFailCount2, 0);
  }
  // The win's batch is the first since the fight began, with the coins in it.
  int coinWrites() const {
    int n = 0;
    for (std::size_t i = batchesBefore; i < disk->batches.size(); ++i)
      for (const eng::PrefChange& c : disk->batches[i]) n += c.key == "totalScore";
    return n;
  }

  std::shared_ptr<RefusingPrefStore::Disk> disk;
  FakeRaceServer server;
  // Members are initialized in the order they are declared, so the server has to stay above the
  // client that takes its opener.
  RaceClient client{server.opener(), "ws://127.0.0.1:9"};
  double wall = 100.0;
  std::size_t batchesBefore = 0;
};

TEST_F(RaceFight, AProvenWinStoresItsCoinsWithTheRaceBonusInOneWriteAndNothingElse) {
  ASSERT_TRUE(RaceLink::racing());
  EXPECT_TRUE(shown("RivalPanel"));
  gm().OnlevelComplete();
  run(1.0f);
  EXPECT_EQ(stored("totalScore"), 50) << "the coins wait for the race's result";
  ASSERT_EQ(server.sent("finish").size(), 1u);
  EXPECT_EQ(server.sent("finish")[0]["outcome"], "cleared");
  serverSays({{"type", "result"}, {"result", "won"}, {"verified", true}, {"reason", ""}});
  // 50 in the store, 64 from hits, 100 as the reward and 100 as the race bonus make 314. A single
  // write shows that the bonus was not paid separately.
  EXPECT_EQ(disk->saved.getInt("totalScore"), 50 + 64 + 100 + 100);
  EXPECT_EQ(disk->saved.getInt("BestScore"), 314);
  EXPECT_EQ(coinWrites(), 1);
  expectNothingButCoinsChanged();
  EXPECT_EQ(eng::findObject("RaceNotice")->getComponent<eng::Text>()->text, "You won the race! +100 race bonus");
}

// Whatever the result, a fight pays what any fight pays (a fall nothing);
// only a win the server proved adds the bonus. A fall does not end the race:
// the one who falls last wins it, and the bonus is all that win earns.
TEST_F(RaceFight, OnlyAWinTheServerProvedEarnsTheBonus) {
  struct Case {
    const char* name;
    bool fell;
    Json result;  // null: the server is lost instead
    int coins;
  };
  const Json wonProven = {{"type", "result"}, {"result", "won"}, {"verified", true}, {"reason", ""}};
  const Json wonUnproven = {{"type", "result"}, {"result", "won"}, {"verified", false}, {"reason", ""}};
  const Json lost = {{"type", "result"}, {"result", "lost"}, {"verified", true}, {"reason", ""}};
  // A fight that was won pays 50 + 64 + 100 = 214, whoever won the race. A fall forfeits the 64
  // and the reward, so a proven race win after it gives 50 + 100 = 150.
  const Case cases[] = {
      {"a win not proven", false, wonUnproven, 214},
      {"the rival cleared first", false, lost, 214},
      {"a draw", false, {{"type", "result"}, {"result", "draw"}, {"verified", true}, {"reason", ""}}, 214},
      {"the server lost", false, nullptr, 214},
      {"fell last, proven", true, wonProven, 50 + 100},
      {"fell last, not proven", true, wonUnproven, 50},
      {"fell first", true, lost, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already set up once, so that round is closed before a new one begins.
    // SetUp also takes the batch count again, which keeps earlier cases out of coinWrites.
    TearDown();
    SetUp();
    if (c.fell) {
      gm().OnLevelFail();
    } else {
      gm().OnlevelComplete();
    }
    run(0.5f);
    EXPECT_EQ(stored("totalScore"), 50) << "the coins wait for the race's result";
    if (c.result.is_null()) {
      server.drop();
      poll();
      engine.step(frame);
    } else {
      serverSays(c.result);
    }
    EXPECT_EQ(disk->saved.getInt("totalScore"), c.coins);
    // A balance still at 50 must mean that no coins were written at all, not that the same figure
    // was saved again.
    EXPECT_EQ(coinWrites(), c.coins == 50 ? 0 : 1);
    expectNothingButCoinsChanged();
  }
}

TEST_F(RaceFight, AServerThatNeverAnswersCostsTheWinNothing) {
  gm().OnlevelComplete();
  run(0.5f);
  // Moves the client's clock by its full patience without running the fight for that long. The
  // client gives up, the hold ends and the win is paid without a bonus.
  poll(RaceClient::resultPatience);
  engine.step(frame);
  EXPECT_EQ(disk->saved.getInt("totalScore"), 214);
  EXPECT_FALSE(RaceLink::_instance->holding());
}

TEST_F(RaceFight, ALostServerMidRaceLeavesANormalFightThatPaysAtOnce) {
  run(1.0f);
  server.drop();
  poll();
  run(1.0f);
  EXPECT_EQ(gm()._state, gameState::playing) << "the fight goes on";
  EXPECT_EQ(eng::findObject("RaceNotice")->getComponent<eng::Text>()->text, "Connection lost");
  gm().OnlevelComplete();
  // Two frames are enough because no result is awaited once the server is gone. The unlocks still
  // stay put: losing the connection does not turn the race into a fight that opens levels.
  engine.step(frame);
  engine.step(frame);
  EXPECT_EQ(disk->saved.getInt("totalScore"), 214);
  expectNothingButCoinsChanged();
}

TEST_F(RaceFight, ALossChangesNoFailCountNorOffersASkip) {
  // One loss short of the skip offer, so a race loss that counted would reach it. The four seconds
  // outlast the offer's three-second delay.
  GameManager::LevelFailCount2 = 2;
  gm().OnLevelFail();
  run(4.0f);
  EXPECT_EQ(GameManager::LevelFailCount2, 2);
  EXPECT_FALSE(gm().SkipLevelPopUp->activeSelf());
  EXPECT_EQ(server.sent("finish")[0]["outcome"], "fell");
}

TEST_F(RaceFight, TheFightIsReportedTenTimesASecondAndTheRivalShown) {
  run(1.0f);
  const auto status = server.sent("status");
  // Ten reports are expected in a second; one more or less is allowed for where the frames fall.
  EXPECT_GE(status.size(), 9u);
  EXPECT_LE(status.size(), 11u);
  EXPECT_EQ(status.back()["enemiesLeft"], gm().currentTargetCount);
  serverSays({{"type", "rival"}, {"health", 40}, {"hits", 7}, {"enemiesLeft", 2}, {"connected", true}});
  EXPECT_EQ(eng::findObject("RivalHits")->getComponent<eng::Text>()->text, "Hits :  7");
  EXPECT_EQ(eng::findObject("RivalEnemies")->getComponent<eng::Text>()->text, "Left :  2");
  EXPECT_FLOAT_EQ(eng::findObject("RivalHealth")->getComponent<eng::Image>()->fillAmount(), 0.4f);
}

TEST_F(FightScene, AFightOutsideARaceHidesTheRivalAndPaysAsEver) {
  enterFight();
  EXPECT_FALSE(RaceLink::racing());
  EXPECT_FALSE(shown("RivalPanel"));
  gm().OnlevelComplete();
  EXPECT_EQ(stored("totalScore"), gm().reward);
}

}  // namespace
