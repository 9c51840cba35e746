/*
 * Runs a server on its own port and talks to it through clients that send JSON text. Each test
 * first puts a well-behaved client in the queue, then checks what becomes of the connections made
 * after it. A client's read gives the next message, or "closed" once the server has ended the
 * connection.
 */
#include "server/race_server.h"

#include <gtest/gtest.h>

#include "live_server.h"

namespace {

TEST(RaceServer, AHostileMessageClosesItsConnectionOnly) {
  ServerSettings settings;
  settings.messagesPerSecond = 20;
  LiveServer server(settings);
  Client bystander(server.port());
  bystander.send(R"({"type":"queue","unlocked":3})");
  EXPECT_EQ(bystander.read(), R"({"type":"queued"})");
  const struct {
    std::string sent;
    std::string says;
  } cases[] = {
      {"{\"type\":", "not JSON"},
      {R"({"type":"fly"})", "unknown message type"},
      {R"({"type":"join","room":"ABC234","unlocked":99})", "out of range 1..20"},
      {R"({"type":"join","room":"ABC234","unlocked":2})", "no room ABC234"},
  };
  for (const auto& c : cases) {
    Client hostile(server.port());
    hostile.send(c.sent);
    const std::string answer = hostile.read();
    EXPECT_NE(answer.find(R"("type":"error")"), std::string::npos) << answer;
    EXPECT_NE(answer.find(c.says), std::string::npos) << answer;
    EXPECT_EQ(hostile.read(), "closed");
  }
  {
    Client flooding(server.port());
    // With 20 messages allowed in a second, 25 sent in a burst go 5 over. A leave outside any room
    // gets no answer, so the first message read is the error.
    for (int i = 0; i < 25; ++i) flooding.send(R"({"type":"leave"})");
    EXPECT_NE(flooding.read().find("more than 20 messages in a second"), std::string::npos);
  }
  {
    Client oversized(server.port());
    // The filler alone is as long as the limit, so the JSON around it takes the message over. Here
    // the connection closes without an error message first.
    oversized.send(R"({"type":"ready","start":{"x":")" + std::string(race::maxMessageBytes, 'x') + "\"}}");
    EXPECT_EQ(oversized.read(), "closed");
  }
  // The one client left in the count is the bystander.
  EXPECT_EQ(health(server.port()), R"(200 {"rooms":0,"clients":1,"races":0,"verified":0})");
  bystander.send(R"({"type":"leave"})");
  bystander.send(R"({"type":"create","unlocked":3})");
  EXPECT_NE(bystander.read().find(R"("type":"room")"), std::string::npos);
}

TEST(RaceServer, ConnectionsPastTheLimitAreTurnedAway) {
  ServerSettings settings;
  settings.clients = 1;
  LiveServer server(settings);
  Client first(server.port());
  first.send(R"({"type":"queue","unlocked":3})");
  EXPECT_EQ(first.read(), R"({"type":"queued"})");
  EXPECT_THROW(Client second(server.port()), boost::system::system_error);
}

}  // namespace
