/*
 * Drives the race lobby directly, without sockets and with times in seconds passed in by hand: a
 * test feeds it client messages and checks the text lines the Outbox gathered. No replay is run;
 * the lobby hands out a job through verify, and the test answers it through verified. Room codes
 * come from a fixed list and the seed is 77, so expected messages can be written out in full.
 * Since take() empties the log, a check covers only what came after the last one.
 */
#include "server/race_lobby.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace race;

// Keeps what the lobby decides, one line per message, as the wire would carry it.
class Outbox : public LobbyOutbox {
 public:
  void send(ClientId to, const ServerMessage& m) override { log.push_back(std::to_string(to) + " " + writeMessage(m)); }
  void refuse(ClientId who, const std::string& reason) override {
    log.push_back(std::to_string(who) + " refused: " + reason);
  }
  // Only stored, so the test decides when a replay ends and with what result.
  void verify(VerifyJob job) override { jobs.push_back(std::move(job)); }
  void raceOver(const std::string& line) override { races.push_back(line); }
  // The messages since the last look.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  // take() empties log alone; races and jobs pile up over the whole test.
  std::vector<std::string> log, races;
  std::vector<VerifyJob> jobs;
};

class RaceLobbyTest : public ::testing::Test {
 protected:
  // Codes are handed out in list order, and a third draw would throw from at().
  RaceLobbyTest() : lobby(out, {}, [this] { return codes.at(drawn++); }, [] { return 77; }) {}

  void send(ClientId c, const ClientMessage& m, double at = 0) { lobby.received(c, m, at); }
  // Clients 1 and 2 matched from the queue, both ready at `at`.
  void race(double at = 0) {
    send(1, client::Queue{5}, at);
    send(2, client::Queue{7}, at);
    send(1, client::Ready{{{"recording", "Swipe Brawl recording"}}}, at);
    send(2, client::Ready{{{"recording", "Swipe Brawl recording"}}}, at);
    // Drops the lines about queueing, matching and starting, so the test begins with an empty log.
    out.take();
  }
  void finished(int client, Outcome outcome, long long frame, bool reproduced, int hits = 10) {
    // The claim comes at 100 s, late enough for the frames used here: 1800 frames at 1/60 s are 30
    // s of fight.
    send(client, client::Finish{frame, outcome, hits, outcome == Outcome::cleared ? 0 : 3}, 100);
    ASSERT_FALSE(out.jobs.empty());
    // Answered jobs stay in the list, so the newest one is taken.
    const VerifyJob job = out.jobs.back();
    lobby.verified(job, {reproduced, reproduced ? 9 : 0, reproduced ? "" : "the replay shows playing"});
  }

  Outbox out;
  std::vector<std::string> codes{"ABC234", "XYZ789"};
  std::size_t drawn = 0;
  // Declared last because it is built with out, and its lambdas read codes and drawn.
  RaceLobby lobby;
};

TEST_F(RaceLobbyTest, TheQueuePairsTwoRacersOnTheHighestLevelBothOpened) {
  send(1, client::Queue{5});
  EXPECT_EQ(out.take(), (std::vector<std::string>{R"(1 {"type":"queued"})"}));
  send(2, client::Queue{7});
  // Level 5 is the lower of 5 and 7. Both racers get the same seed and the same step of 1/60 s.
  const std::string matched = R"({"dt":0.016666666666666666,"level":5,"room":"ABC234","seed":77,"type":"matched"})";
  EXPECT_EQ(out.take(), (std::vector<std::string>{"1 " + matched, "2 " + matched}));
  send(1, client::Ready{{}});
  // One ready racer starts nothing; the second one's message brings "go" to both.
  EXPECT_TRUE(out.take().empty());
  send(2, client::Ready{{}});
  EXPECT_EQ(out.take(), (std::vector<std::string>{R"(1 {"type":"go"})", R"(2 {"type":"go"})"}));
}

TEST_F(RaceLobbyTest, AFriendJoinsByCodeOnceAndStatusIsRelayed) {
  send(1, client::Create{3});
  EXPECT_EQ(out.take(), (std::vector<std::string>{R"(1 {"room":"ABC234","type":"room"})"}));
  send(2, client::Join{"ABC234", 9});
  EXPECT_EQ(out.take().size(), 2u);
  // The code stops working once a second racer has used it.
  send(3, client::Join{"ABC234", 9});
  EXPECT_EQ(out.take(), (std::vector<std::string>{"3 refused: no room ABC234 is waiting for a racer"}));
  send(1, client::Ready{{}});
  send(2, client::Ready{{}});
  out.take();
  // Only the rival hears this status, and the frame number 6 is not passed on.
  send(2, client::Status{6, {80, 2, 4}});
  EXPECT_EQ(out.take(),
            (std::vector<std::string>{R"(1 {"connected":true,"enemiesLeft":4,"health":80.0,"hits":2,"type":"rival"})"}));
}

TEST_F(RaceLobbyTest, TheFirstVerifiedClearWinsAndTheLoserHearsAtOnce) {
  race();
  send(1, client::Input{3, std::string("press OnPauseClick")});
  finished(1, Outcome::cleared, 1600, true);
  // The input sent before the finish travels with the job, as the replay needs it.
  EXPECT_EQ(out.jobs.back().events.size(), 1u);
  EXPECT_EQ(out.jobs.back().terms.level, 5);
  const std::vector<std::string> results = out.take();
  // Both results come from the check of client 1 alone; client 2 has not finished yet.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NE(results[0].find(R"(1 {"reason":"the replay of this fight reproduced its result","result":"won","type":"result","verified":true})"), std::string::npos) << results[0];
  EXPECT_NE(results[1].find(R"(2 {"reason":"","result":"lost","type":"result","verified":true})"), std::string::npos) << results[1];
  ASSERT_EQ(out.races.size(), 1u);
  EXPECT_EQ(out.races[0].find("ABC234"), std::string::npos) << "a room code is a key to the room, not for the log";
  // The loser's fight goes on to its end; the race is over and asks for no replay.
  send(2, client::Finish{1900, Outcome::cleared, 12, 0}, 100);
  EXPECT_EQ(out.jobs.size(), 1u);
  EXPECT_EQ(lobby.rooms(), 0u);
}

TEST_F(RaceLobbyTest, AClaimTheReplayDoesNotReproduceEarnsNothing) {
  race();
  // A failed check ends the race for the claimant only. The rival is told it races alone, and its
  // own claim below is still replayed and answered.
  finished(1, Outcome::cleared, 1600, false);
  EXPECT_EQ(out.take(),
            (std::vector<std::string>{
                R"(1 {"reason":"the replay did not reproduce this result: the replay shows playing","result":"none","type":"result","verified":false})",
                R"(2 {"type":"rivalLeft"})"}));
  finished(2, Outcome::cleared, 1800, true);
  EXPECT_EQ(out.take().size(), 1u);
  EXPECT_EQ(out.races.size(), 1u);
}

TEST_F(RaceLobbyTest, ARivalSilentForFiveSecondsIsGone) {
  race(10);
  send(1, client::Status{6, {80, 2, 4}}, 14);
  // Client 2 was last heard at 10, so it has been silent for 5.5 s; client 1 spoke at 14, just 1.5
  // s ago.
  lobby.tick(15.5);
  EXPECT_EQ(out.take(), (std::vector<std::string>{R"(2 {"connected":true,"enemiesLeft":4,"health":80.0,"hits":2,"type":"rival"})",
                                                  R"(1 {"type":"rivalLeft"})"}));
  // 300 frames are 5 s of fight, which fits in the 6 s since the start at 10.
  lobby.received(1, client::Finish{300, Outcome::cleared, 5, 0}, 16);
  lobby.verified(out.jobs.back(), {true, 9, ""});
  const std::vector<std::string> results = out.take();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].find(R"(1 {"reason":"the replay of this fight reproduced its result","result":"won")"), 0u);
  // A racer counted as gone is still sent its result.
  EXPECT_EQ(results[1].find(R"(2 {"reason":"","result":"lost")"), 0u);
}

TEST_F(RaceLobbyTest, WhatBreaksTheRulesIsRefused) {
  race(10);
  // 1800 frames are 30 s of fight, but the race began at 10 and it is now 20, so only 10 s have
  // run.
  send(1, client::Finish{60 * 30, Outcome::cleared, 5, 0}, 20);
  EXPECT_TRUE(out.jobs.empty()) << "a fight longer than the race so far is not replayed";
  EXPECT_NE(out.take()[0].find("more than the race has run"), std::string::npos);
  send(2, client::Input{50, std::string("press OnPauseClick")}, 11);
  // Frames of input events may not run backwards, so 49 after 50 is refused.
  send(2, client::Input{49, std::string("press OnPauseClick")}, 11);
  EXPECT_EQ(out.take().back(), "2 refused: input event of frame 49 after one of frame 50");
}

TEST_F(RaceLobbyTest, LeavingBeforeTheStartCallsTheRaceOff) {
  send(1, client::Queue{5});
  send(2, client::Queue{7});
  send(1, client::Ready{{}});
  out.take();
  // Client 2 never sent Ready, so the race has not started and client 1 gets no win from this.
  lobby.disconnected(2, 1);
  EXPECT_EQ(out.take(), (std::vector<std::string>{
                            R"(1 {"type":"rivalLeft"})",
                            R"(1 {"reason":"the rival left before the start","result":"none","type":"result","verified":false})"}));
  EXPECT_EQ(lobby.rooms(), 0u);
  // Client 1 is no longer tied to the dropped room and can wait for a new rival.
  send(1, client::Queue{5});
  EXPECT_EQ(out.take(), (std::vector<std::string>{R"(1 {"type":"queued"})"}));
}

TEST_F(RaceLobbyTest, ARacerWhoQueuesFromItsOwnRoomLeavesIt) {
  for (const bool someoneWaits : {false, true}) {
    // A new lobby for each pass keeps racers and rooms from carrying over. It shares the fixture's
    // outbox and code list, so the log is emptied and the draw set back to the first code.
    RaceLobby fresh(out, {}, [this] { return codes.at(drawn++); }, [] { return 77; });
    drawn = 0;
    out.take();
    if (someoneWaits) fresh.received(2, client::Queue{7}, 0);
    // This draws ABC234. If client 2 is waiting, the Queue below makes a match in a second room,
    // which draws XYZ789.
    fresh.received(1, client::Create{5}, 0);
    fresh.received(1, client::Queue{5}, 0);
    const std::vector<std::string> heard = out.take();
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard.back().find(someoneWaits ? R"("room":"XYZ789","seed":77,"type":"matched")" : R"(1 {"type":"queued"})"),
              std::string::npos)
        << heard.back();
    // If the abandoned room were kept, these counts would be 2 and 1.
    EXPECT_EQ(fresh.rooms(), someoneWaits ? 1u : 0u);
    // The old code must be dead too, or a friend could join a room whose owner has moved on.
    fresh.received(3, client::Join{"ABC234", 9}, 0);
    EXPECT_EQ(out.take(), (std::vector<std::string>{"3 refused: no room ABC234 is waiting for a racer"}))
        << (someoneWaits ? "paired from the queue" : "waiting in the queue");
  }
}

}  // namespace
