/*
 * Checks the race protocol from three sides: messages written to text and read back, hand-written
 * JSON read into typed fields, and bad input that has to end in a ProtocolError. The first side
 * runs writer and parser against each other, the second ties the parser to literal field names,
 * and the third matches part of the error text, so a refusal must come for the expected reason.
 * The tests share no state and can run in any order.
 */
#include "race/race_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace race;

// Fills only the members a touch uses and leaves the rest at their defaults, so two events made
// from equal arguments compare equal as a whole.
eng::InputEvent touch(eng::InputEvent::Kind kind, int finger, float x, float y) {
  eng::InputEvent e;
  e.kind = kind;
  e.finger = finger;
  e.position = {x, y};
  return e;
}

TEST(RaceProtocol, EveryMessageReadsBackAsWritten) {
  // A key event sets only its key and a size event only its size, just as touch() sets only finger
  // and position.
  eng::InputEvent key;
  key.kind = eng::InputEvent::Kind::key;
  key.key = eng::Key::R;
  eng::InputEvent size;
  size.kind = eng::InputEvent::Kind::screenSize;
  size.size = {800, 600};
  // Some values are picked to expose loss: 0.1f has no exact binary form, while 719.75f has one,
  // and the two must both come back unchanged.
  const std::vector<ClientMessage> fromClients = {
      client::Queue{20},
      client::Create{1},
      client::Join{"ABC234", 7},
      client::Leave{},
      client::Ready{{{"start", {{"seed", 9}}}, {"store", nlohmann::json::array()}}},
      client::Input{12, touch(eng::InputEvent::Kind::down, 3, 0.1f, 719.75f)},
      client::Input{13, touch(eng::InputEvent::Kind::cancel, 3, 0, 0)},
      client::Input{14, key},
      client::Input{15, size},
      client::Input{16, std::string("press OnPauseClick")},
      client::Status{30, {87.5, 4, 6}},
      client::Finish{3600, Outcome::fell, 12, 2},
  };
  for (const ClientMessage& m : fromClients) {
    const std::string text = writeMessage(m);
    // Text is compared with text, so the message types need no equality operator. A value altered
    // on its way through the parser shows up as different text.
    EXPECT_EQ(writeMessage(parseClientMessage(text)), text);
  }
  // The seed is 2^64 - 1, the largest unsigned 64-bit value; passing it through a double or a
  // signed integer would change it. The step of 1.0 / 60 likewise needs enough digits to survive.
  const std::vector<ServerMessage> fromServer = {
      server::Queued{},
      server::Room{"ZZ9999"},
      server::Matched{"ABC234", 5, 18446744073709551615ull, 1.0 / 60},
      server::Go{},
      server::Rival{{0, 0, 9}, false},
      server::RivalLeft{},
      server::RaceResult{Result::won, true, "cleared first"},
      server::Error{"message rate over 200 a second"},
  };
  for (const ServerMessage& m : fromServer) {
    const std::string text = writeMessage(m);
    EXPECT_EQ(writeMessage(parseServerMessage(text)), text);
  }
}

TEST(RaceProtocol, ReadsTheFieldsItIsSent) {
  // The room is sent in lower case and read back in upper case, so the parser stores the normal
  // form of a code and not the text as typed.
  const ClientMessage join = parseClientMessage(R"({"type":"join","room":"abc234","unlocked":3})");
  EXPECT_EQ(std::get<client::Join>(join).room, "ABC234");
  EXPECT_EQ(std::get<client::Join>(join).unlocked, 3);

  // The event is an array of frame, kind, finger, x and y, and its leading 7 repeats the message's
  // frame. The result is taken by value because the parsed message is a temporary.
  const auto input = std::get<client::Input>(
      parseClientMessage(R"({"type":"input","frame":7,"event":[7,"move",1,640.5,-2]})"));
  EXPECT_EQ(input.frame, 7);
  // 640.5 and -2 are exact as floats, so plain equality is fair here. The negative y also shows
  // that a position just off the screen is accepted.
  EXPECT_EQ(std::get<eng::InputEvent>(input.event), touch(eng::InputEvent::Kind::move, 1, 640.5f, -2.0f));

  const auto finish = std::get<client::Finish>(
      parseClientMessage(R"({"type":"finish","frame":900,"outcome":"cleared","hits":31,"enemiesLeft":0})"));
  EXPECT_EQ(finish.outcome, Outcome::cleared);
  EXPECT_EQ(finish.hits, 31);

  const auto matched = std::get<server::Matched>(
      parseServerMessage(R"({"type":"matched","room":"ABC234","level":5,"seed":77,"dt":0.016666668})"));
  EXPECT_EQ(matched.level, 5);
  EXPECT_EQ(matched.seed, 77u);
}

TEST(RaceProtocol, RefusesWhatIsNotASaneMessage) {
  // Nine nested arrays inside the "start" object inside the message make eleven levels, past the
  // limit of eight.
  const std::string deep = std::string(9, '[') + std::string(9, ']');
  // Each text is paired with a fragment of the expected error. The first is one byte over the
  // limit and is all spaces, so getting the size error and not the JSON one shows that length is
  // checked first. The finger 4294967296 is 2^32, which would wrap to 0 in 32 bits if it were
  // narrowed without a range check.
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {std::string(maxMessageBytes + 1, ' '), "65537 bytes"},
      {R"({"type":"ready","start":{"a":)" + deep + "}}", "deeper than 8"},
      {"{\"type\":\"queue\",", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"unlocked":3})", "no \"type\""},
      {R"({"type":"dance"})", "unknown message type \"dance\""},
      {R"({"type":"queue"})", "\"queue\" message, field \"unlocked\": missing"},
      {R"({"type":"queue","unlocked":0})", "out of range 1..20"},
      {R"({"type":"create","unlocked":21})", "out of range 1..20"},
      {R"({"type":"queue","unlocked":2.5})", "not a whole number"},
      {R"({"type":"queue","unlocked":"3"})", "not a whole number"},
      {R"({"type":"join","room":"ABC2O4","unlocked":3})", "not a room code"},
      {R"({"type":"join","room":"ABC2345","unlocked":3})", "longer than 6"},
      {R"({"type":"ready","start":[1]})", "field \"start\": not an object"},
      {R"({"type":"input","frame":-1,"event":[-1,"key","r"]})", "field \"frame\": out of range"},
      {R"({"type":"input","frame":18446744073709551615,"event":[0,"key","r"]})", "out of range"},
      {R"({"type":"input","frame":1,"event":{"kind":"key"}})", "not [FRAME, KIND, ...]"},
      {R"({"type":"input","frame":1,"event":[2,"key","r"]})", "its frame is not the message's"},
      {R"({"type":"input","frame":1,"event":[1,"wiggle",0]})", "unknown kind \"wiggle\""},
      {R"({"type":"input","frame":1,"event":[1,"key","f1"]})", "unknown key"},
      {R"({"type":"input","frame":1,"event":[1,"down",0,5]})", "has 4 fields, not 5"},
      {R"({"type":"input","frame":1,"event":[1,"down",0,1e300,0]})", "not a position on the screen"},
      {R"({"type":"input","frame":1,"event":[1,"down",4294967296,1,0]})", "not a whole number"},
      {R"({"type":"input","frame":1,"event":[1,"size",0,9]})", "not a whole number in 1..16384"},
      {R"({"type":"input","frame":1,"event":[1,"command",")" + std::string(300, 'x') + "\"]}", "longer than 256"},
      {R"({"type":"status","frame":1,"health":-1,"hits":0,"enemiesLeft":0})", "field \"health\": out of range"},
      {R"({"type":"status","frame":1,"health":5,"hits":1e30,"enemiesLeft":0})", "field \"hits\": not a whole number"},
      {R"({"type":"finish","frame":1,"outcome":"won","hits":0,"enemiesLeft":0})", "field \"outcome\""},
  };
  for (const auto& c : cases) {
    try {
      parseClientMessage(c.text);
      // Reached only when the parser returns normally. The failure is recorded without leaving the
      // loop, so the remaining cases still run, and the cut to 120 characters keeps the oversized
      // text out of the log.
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 120);
    } catch (const ProtocolError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what() << " for " << c.text.substr(0, 120);
    }
  }
}

TEST(RaceProtocol, ServerMessagesAreCheckedToo) {
  // The texts offer a seed of -1, a time step of zero, an unknown result word, and the number 1
  // where a boolean belongs.
  for (const char* text : {R"({"type":"matched","room":"ABC234","level":5,"seed":-1,"dt":0.016})",
                           R"({"type":"matched","room":"ABC234","level":5,"seed":1,"dt":0})",
                           R"({"type":"result","result":"maybe","verified":true,"reason":""})",
                           R"({"type":"rival","health":1,"hits":0,"enemiesLeft":0,"connected":1})"})
    EXPECT_THROW(parseServerMessage(text), ProtocolError) << text;
}

TEST(RaceProtocol, RoomCodesAreSixLettersThatDoNotReadAlike) {
  EXPECT_EQ(normalRoomCode("xyz789"), "XYZ789");
  // The first three have the wrong length. The others hold 1, I, L or a space, and having six
  // characters does not save them.
  for (const char* typed : {"", "ABC23", "ABC2345", "ABCDE1", "ABCDEI", "ABCDEL", "ABC 23"})
    EXPECT_EQ(normalRoomCode(typed), "") << typed;
}

}  // namespace
