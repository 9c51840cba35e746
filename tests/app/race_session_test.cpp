#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/game_session.h"
#include "app/runner/recording.h"
#include "fight/game_manager.h"
#include "progress/level_table.h"
#include "progress/static_variables.h"
#include "temp_file.h"
#include "tests/race/fake_race_server.h"

namespace {

using Json = nlohmann::json;
constexpr float step = 1.0f / 60;

RunOptions racer() {
  RunOptions o;
  o.headless = true;
  o.prefs = ":memory:";
  o.race = "quick";
  o.autoplay = true;
  o.seed = 5;
  o.prefInts = {{"unlockedLevls", 7}, {"totalScore", 500}};
  o.prefStrings = {{"tutoComplete", "true"}, {"IntroTextShown", "true"}};
  return o;
}

// One racer through a fake server: queued, matched on level 7 (arena 2),
// told to go once it is ready, then fighting for `seconds`.
class RaceSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session.frame(step);
    server.accept();
    server.say({{"type", "queued"}});
    server.say({{"type", "matched"}, {"room", "QWE234"}, {"level", 7}, {"seed", 31}, {"dt", 1.0 / 50}});
    for (int i = 0; i < 5 && server.sent("ready").empty(); ++i) session.frame(step);
    ASSERT_EQ(server.sent("ready").size(), 1u);
    server.say({{"type", "go"}});
    session.frame(step);
  }
  void fight(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) session.frame(step);
  }

  FakeRaceServer server;
  std::unique_ptr<GameSession> racing =
      std::make_unique<GameSession>(racer(), nullptr, GameSession::setUpGame, nullptr, server.opener());
  GameSession& session = *racing;
};

TEST_F(RaceSession, TheRaceFightStartsOnTheServersLevelSeedAndFrameTime) {
  EXPECT_EQ(server.sent("queue")[0]["unlocked"], 7);
  fight(1.0f);
  const Json state = session.state();
  EXPECT_EQ(state["scene"], "SS_Level2");
  EXPECT_EQ(state["race"]["phase"], "racing");
  EXPECT_EQ(StaticVariables::selectedLevel, 6);
  EXPECT_EQ(state["fight"]["reward"], levelTable().at(6).reward);
  EXPECT_EQ(session.realTimeStep(), 1.0f / 50) << "the race runs at the server's frame time, on the wall clock";
  const Json start = server.sent("ready")[0]["start"];
  EXPECT_EQ(start["start"]["seed"], 31);
  EXPECT_EQ(start["start"]["level"], 6);
  EXPECT_EQ(start["start"]["scene"], "SS_Level2");
  EXPECT_FLOAT_EQ(start["start"]["dt"].get<float>(), 1.0f / 50);
}

// The server replays the fight from the start and the input it was sent;
// a fresh game fed the same must reach the same state.
TEST_F(RaceSession, WhatTheServerIsSentReplaysToTheSameFight) {
  fight(12.0f);
  const TempFile file("", "race.rec");
  session.saveRecording(file.path());
  const Recording saved = Recording::load(file.path());
  EXPECT_EQ(Json::parse(saved.headerJson().dump()), server.sent("ready")[0]["start"]);
  const std::vector<Json> inputs = server.sent("input");
  ASSERT_FALSE(inputs.empty()) << "the bot's touches are relayed";
  const Json written = Json::parse(std::ifstream(file.path()));
  for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(inputs[i]["event"], written["events"][i]) << i;

  Json raced = session.state();
  racing.reset();  // one game at a time: the fight's parts register themselves
  RunOptions replay;
  replay.headless = true;
  replay.replay = file.path();
  GameSession again(replay);
  while (!again.finished()) again.frame(step);
  Json replayed = again.state();
  EXPECT_GT(raced["fight"]["currentHits"].get<int>(), 0);
  EXPECT_EQ(raced["fight"], replayed["fight"]);
  // Only the race shows the rival.
  for (Json* s : {&raced, &replayed}) {
    Json& objects = (*s)["objects"];
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const Json& o) {
                    const std::string path = o["path"];
                    return path.find("RivalPanel") != std::string::npos || path.find("RaceNotice") != std::string::npos;
                  }),
                  objects.end());
  }
  EXPECT_TRUE(raced["objects"] == replayed["objects"]) << Json::diff(raced["objects"], replayed["objects"]).dump().substr(0, 2000);
}

// Falling does not settle a race: the run waits for the server's result, and
// a win proven after the fall is paid before the run ends.
TEST_F(RaceSession, ARacerWhoFellStaysForTheResultAndItsBonus) {
  fight(1.0f);
  ASSERT_NE(GameManager::_instance, nullptr);
  GameManager::_instance->OnLevelFail();
  fight(0.5f);
  ASSERT_EQ(server.sent("finish").size(), 1u);
  EXPECT_FALSE(session.finished());
  server.say({{"type", "result"}, {"result", "won"}, {"verified", true}, {"reason", ""}});
  for (int i = 0; i < 50 && !session.finished(); ++i) session.frame(step);
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.state()["prefs"]["totalScore"], 500 + levelTable().at(6).reward);
}

}  // namespace
