/*
 * Drives a RaceClient against FakeRaceServer, with no network. A test calls the client, queues the
 * server's messages with say, and then polls at a time it chooses; in that poll the client reads
 * the messages and applies its time limits. What the client sent is read back by message type. A
 * race passes from idle through queued and matched to racing and finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/race_client.h"
#include "tests/race/fake_race_server.h"

namespace {

using Json = nlohmann::json;
using Phase = RaceClient::Phase;
using Result = RaceClient::Result;

// A match the client accepts; a later test spoils one field in copies of it.
const Json matched = {{"type", "matched"}, {"room", "ABC234"}, {"level", 5}, {"seed", 77}, {"dt", 1.0 / 60}};

class RaceClientTest : public ::testing::Test {
 protected:
  // Time moves only when a test passes it in, so limits of several seconds are checked without
  // waiting.
  void poll(double at) {
    now = at;
    client.poll(now);
  }
  // Through the queue and the match to the go, at wall time 10.
  void raceStarted() {
    client.quickRace(5);
    server.accept();
    server.say({{"type", "queued"}});
    server.say(matched);
    poll(1.0);
    // Ready has to come before the go, which the client passes over until this racer has said it
    // is ready.
    client.ready({{"recording", "start"}});
    server.say({{"type", "go"}});
    poll(10.0);
  }

  // Declared ahead of the client because the opener and its sockets refer to the server: members
  // are destroyed in reverse order, so the client goes first.
  FakeRaceServer server;
  RaceClient client{server.opener(), "ws://127.0.0.1:9"};
  double now = 0.0;
};

TEST_F(RaceClientTest, TheQueueLeadsToAMatchAReadyStartAndTheGo) {
  client.quickRace(25);
  EXPECT_EQ(client.phase(), Phase::queued);
  server.accept();
  server.say({{"type", "queued"}});
  poll(0.5);
  ASSERT_EQ(server.sent("queue").size(), 1u);
  EXPECT_EQ(server.sent("queue")[0]["unlocked"], 20) << "the stage opens twenty levels at most";
  EXPECT_EQ(server.urls, std::vector<std::string>{"ws://127.0.0.1:9"});

  server.say(matched);
  poll(1.0);
  EXPECT_EQ(client.phase(), Phase::matched);
  EXPECT_EQ(client.room(), "ABC234");
  EXPECT_EQ(client.level(), 5);
  EXPECT_EQ(client.seed(), 77u);
  EXPECT_FLOAT_EQ(client.dt(), 1.0f / 60);
  server.say({{"type", "go"}});
  poll(1.5);
  EXPECT_EQ(client.phase(), Phase::matched) << "no go before this racer said it is ready";

  client.ready({{"seed", 77}});
  ASSERT_EQ(server.sent("ready").size(), 1u);
  EXPECT_EQ(server.sent("ready")[0]["start"], Json({{"seed", 77}}));
  server.say({{"type", "go"}});
  poll(2.0);
  EXPECT_EQ(client.phase(), Phase::racing);
  EXPECT_TRUE(client.takeGo());
  EXPECT_FALSE(client.takeGo()) << "the fight starts once";
  EXPECT_TRUE(client.fighting());
}

TEST_F(RaceClientTest, TheFightIsRelayedUntilItsFinish) {
  raceStarted();
  client.sendStatus(6, {90, 2, 4});
  eng::InputEvent touch;
  touch.kind = eng::InputEvent::Kind::down;
  touch.finger = 100;
  touch.position = {10.5f, 20.0f};
  client.sendInput(7, touch);
  client.finish(400, true, 12, 0);
  client.sendStatus(406, {90, 12, 0});
  const std::vector<Json> status = server.sent("status");
  ASSERT_EQ(status.size(), 1u) << "nothing is reported after the finish";
  EXPECT_EQ(status[0], Json({{"type", "status"}, {"frame", 6}, {"health", 90.0}, {"hits", 2}, {"enemiesLeft", 4}}));
  // A touch travels as an array of frame, kind, finger and the two coordinates; 10.5 and 20.0 are
  // exact in a float, so they compare equal.
  EXPECT_EQ(server.sent("input")[0]["event"], Json::array({7, "down", 100, 10.5, 20.0}));
  EXPECT_EQ(server.sent("finish")[0],
            Json({{"type", "finish"}, {"frame", 400}, {"outcome", "cleared"}, {"hits", 12}, {"enemiesLeft", 0}}));
  EXPECT_FALSE(client.fighting());
}

// What the server says after the go, and what the client then reads.
TEST_F(RaceClientTest, EveryEndingReadsAsTheServerSaysIt) {
  struct Ending {
    const char* name;
    std::vector<Json> said;
    bool serverLost;
    Phase phase;
    Result result;
    bool verified, connectionLost, rivalLeft;
  };
  const Json won = {{"type", "result"}, {"result", "won"}, {"verified", true}, {"reason", ""}};
  const Ending endings[] = {
      {"a proven win", {won}, false, Phase::finished, Result::won, true, false, false},
      {"a win the replay did not prove",
       {{{"type", "result"}, {"result", "won"}, {"verified", false}, {"reason", ""}}},
       false, Phase::finished, Result::won, false, false, false},
      {"the rival cleared first",
       {{{"type", "result"}, {"result", "lost"}, {"verified", true}, {"reason", ""}}},
       false, Phase::finished, Result::lost, true, false, false},
      {"a draw", {{{"type", "result"}, {"result", "draw"}, {"verified", true}, {"reason", ""}}}, false, Phase::finished,
       Result::draw, true, false, false},
      {"the rival left", {{{"type", "rivalLeft"}}}, false, Phase::racing, Result::none, false, false, true},
      {"the rival left, then the win", {{{"type", "rivalLeft"}}, won}, false, Phase::finished, Result::won, true,
       false, true},
      {"the server was lost", {}, true, Phase::finished, Result::none, false, true, false},
      {"the server was lost after the result", {won}, true, Phase::finished, Result::won, true, false, false},
  };
  for (const Ending& e : endings) {
    // The same client runs each case, so a new race must also clear what the last one left, such
    // as a verified result or a rival who had gone.
    raceStarted();
    for (const Json& m : e.said) server.say(m);
    // Polled before the drop because a closed fake connection hands out no messages; in the last
    // case the result thus arrives ahead of the loss.
    poll(11.0);
    if (e.serverLost) server.drop();
    poll(11.5);
    EXPECT_EQ(client.phase(), e.phase) << e.name;
    EXPECT_EQ(client.result(), e.result) << e.name;
    EXPECT_EQ(client.verified(), e.verified) << e.name;
    EXPECT_EQ(client.connectionLost(), e.connectionLost) << e.name;
    EXPECT_EQ(client.rivalLeft(), e.rivalLeft) << e.name;
    EXPECT_TRUE(client.fighting()) << e.name << ": this racer's own fight goes on to its end";
    EXPECT_EQ(client.settled(), e.phase == Phase::finished) << e.name;
  }
}

TEST_F(RaceClientTest, NoServerIsSaidPlainlyAndNothingIsQueued) {
  client.quickRace(3);
  // The line closes before it ever opened, so the client returns to idle with a problem text, and
  // connectionLost stays false as no race had begun.
  server.drop("connection refused");
  poll(0.5);
  EXPECT_EQ(client.phase(), Phase::idle);
  EXPECT_EQ(client.problem(), "No race server answers at ws://127.0.0.1:9");
  EXPECT_FALSE(client.connectionLost());
}

TEST_F(RaceClientTest, ARivalSilentForFiveSecondsHasLeft) {
  raceStarted();
  // The silence is measured from the poll at 12.0 that reads this message: 0.1 short of the limit
  // the rival still counts as connected, at the limit it has left.
  server.say({{"type", "rival"}, {"health", 80}, {"hits", 3}, {"enemiesLeft", 4}, {"connected", true}});
  poll(12.0);
  EXPECT_EQ(client.rival().figures, (race::Figures{80, 3, 4}));
  poll(12.0 + RaceClient::rivalSilence - 0.1);
  EXPECT_TRUE(client.rival().connected);
  poll(12.0 + RaceClient::rivalSilence);
  EXPECT_FALSE(client.rival().connected);
  EXPECT_TRUE(client.rivalLeft());
}

TEST_F(RaceClientTest, AWonFightWaitsForTheResultOnlySoLong) {
  raceStarted();
  client.finish(300, true, 10, 0);
  // The wait runs from the finish, called after the poll at 10.0. At the limit the race counts as
  // settled although no result has come.
  poll(10.0 + RaceClient::resultPatience - 0.1);
  EXPECT_FALSE(client.settled());
  poll(10.0 + RaceClient::resultPatience);
  EXPECT_TRUE(client.settled());
}

TEST_F(RaceClientTest, WhatTheServerShouldNotHaveSentIsPassedOver) {
  client.quickRace(5);
  server.accept();
  Json badLevel = matched;
  badLevel["level"] = 21;
  Json badStep = matched;
  badStep["dt"] = 0;
  // The list holds a bare string, a type that is a number, a level above 20, a zero step, and a go
  // and a result with no match before them; text that does not parse follows. One poll reads them
  // all, and the client must still be queued with nothing taken over.
  for (const Json& m : {Json("text"), Json({{"type", 3}}), badLevel, badStep, Json({{"type", "go"}}),
                        Json({{"type", "result"}, {"result", "won"}})})
    server.say(m);
  server.sayRaw("{not json");
  poll(1.0);
  EXPECT_EQ(client.phase(), Phase::queued);
  EXPECT_EQ(client.level(), 0);
  EXPECT_EQ(client.result(), Result::none);
}

TEST_F(RaceClientTest, LeavingTellsTheServerAndAnotherRaceStartsAfresh) {
  raceStarted();
  client.leave();
  EXPECT_EQ(server.sent("leave").size(), 1u);
  EXPECT_EQ(client.phase(), Phase::idle);
  EXPECT_FALSE(client.fighting());
  // The room code is sent in capitals, and joining opens a fresh connection, which the server has
  // to accept again.
  client.joinRoom("xy2345", 4);
  server.accept();
  server.say({{"type", "error"}, {"message", "no room XY2345"}});
  poll(20.0);
  EXPECT_EQ(server.sent("join").back(), Json({{"type", "join"}, {"room", "XY2345"}, {"unlocked", 4}}));
  EXPECT_EQ(client.problem(), "no room XY2345");
  server.drop("closed by the server");
  poll(20.5);
  EXPECT_EQ(client.phase(), Phase::idle);
  EXPECT_EQ(client.problem(), "no room XY2345") << "the server's own words stay on screen";
}

TEST_F(RaceClientTest, TheStateHoldsEveryFieldOfTheRace) {
  // Before a race the level and the rival's figures are null rather than 0, while the seed is 0.
  // The whole object is compared, so an added field fails here too.
  EXPECT_EQ(client.stateJson(), Json::parse(R"({"phase":"idle","room":"","level":null,"seed":0,
      "rival":{"health":null,"hits":null,"enemiesLeft":null,"connected":false},"result":"none","verified":false})"));
  raceStarted();
  const Json s = client.stateJson();
  EXPECT_EQ(s["phase"], "racing");
  EXPECT_EQ(s["room"], "ABC234");
  EXPECT_EQ(s["level"], 5);
  EXPECT_EQ(s["seed"], 77);
  EXPECT_EQ(s["rival"]["connected"], true);
}

}  // namespace
