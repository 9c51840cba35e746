/*
 * Starts a private redis-server process for each test and two race servers that share it, then
 * puts the racers on different servers. What one racer sends must reach the other through Redis.
 * The Redis object is declared before the servers, so it is destroyed after them and outlives
 * their use of it.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <thread>

#include <hiredis/hiredis.h>

#include "live_server.h"

namespace {

// Binding to port 0 makes the system pick an unused port. The acceptor closes on return, which
// leaves the port for redis-server to bind.
unsigned short freePort() {
  asio::io_context io;
  tcp::acceptor a(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  return a.local_endpoint().port();
}

// Debian's redis-server on a free loopback port, keeping nothing on disk.
class RedisProcess {
 public:
  RedisProcess() : port_(freePort()) {
    // Both strings are built before the fork, so the child only has to redirect its output and
    // exec.
    const std::string port = std::to_string(port_), dir = folder_.path().string();
    pid_ = fork();
    if (pid_ == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execlp("redis-server", "redis-server", "--port", port.c_str(), "--bind", "127.0.0.1", "--save", "",
             "--appendonly", "no", "--dir", dir.c_str(), "--loglevel", "warning", static_cast<char*>(nullptr));
      // Reached only if exec fails. _exit ends the child without running the exit handlers it
      // inherited from the test program.
      _exit(127);
    }
    // Waits up to 200 times 25 ms, about 5 seconds, and then returns either way, so each test
    // asserts answers() before going on.
    for (int tries = 0; tries < 200 && !answers(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ~RedisProcess() {
    kill(pid_, SIGTERM);
    // Waiting reaps the child and makes sure it has ended before folder_, destroyed after this
    // body, removes its working directory.
    waitpid(pid_, nullptr, 0);
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  bool answers() const {
    redisContext* c = redisConnect("127.0.0.1", port_);
    const bool up = c && !c->err;
    redisFree(c);
    return up;
  }

 private:
  TempFolder folder_;
  unsigned short port_;
  pid_t pid_ = -1;
};

TEST(RedisInstances, RacersOnTwoInstancesRaceEachOther) {
  RedisProcess redis;
  ASSERT_TRUE(redis.answers()) << "redis-server did not start (Debian package redis-server)";
  ServerSettings settings;
  settings.redis = redis.address();
  LiveServer first(settings), second(settings);
  Client a(first.port()), b(second.port());
  a.send(R"({"type":"queue","unlocked":5})");
  EXPECT_EQ(a.read(), R"({"type":"queued"})");
  b.send(R"({"type":"queue","unlocked":7})");
  const std::string matched = b.read();
  EXPECT_EQ(a.read(), matched);
  // The race is held on the lower of the two unlocked levels, here 5 out of 5 and 7.
  EXPECT_NE(matched.find(R"("level":5)"), std::string::npos) << matched;
  a.send(R"({"type":"ready","start":{}})");
  b.send(R"({"type":"ready","start":{}})");
  // Neither racer is told to go until both have sent ready.
  EXPECT_EQ(a.read(), R"({"type":"go"})");
  EXPECT_EQ(b.read(), R"({"type":"go"})");
  a.send(R"({"type":"status","frame":6,"health":90,"hits":1,"enemiesLeft":5})");
  EXPECT_EQ(b.read(), R"({"connected":true,"enemiesLeft":5,"health":90.0,"hits":1,"type":"rival"})");
  b.send(R"({"type":"leave"})");
  EXPECT_EQ(a.read(), R"({"type":"rivalLeft"})");
}

TEST(RedisInstances, AFriendOnAnotherInstanceJoinsByCode) {
  RedisProcess redis;
  ASSERT_TRUE(redis.answers());
  ServerSettings settings;
  settings.redis = redis.address();
  LiveServer first(settings), second(settings);
  Client a(first.port()), b(second.port());
  a.send(R"({"type":"create","unlocked":3})");
  const std::string room = a.read();
  ASSERT_NE(room.find(R"("type":"room")"), std::string::npos);
  // The searched text "room":" is 8 characters long, so adding 8 lands on the first character of
  // the 6-character code. The message type "room" does not match, as no colon follows it.
  const std::string code = room.substr(room.find(R"("room":")") + 8, 6);
  b.send(R"({"type":"join","room":")" + code + R"(","unlocked":9})");
  EXPECT_NE(b.read().find(R"("level":3)"), std::string::npos);
  EXPECT_NE(a.read().find(R"("room":")" + code), std::string::npos);
  Client c(second.port());
  c.send(R"({"type":"join","room":")" + code + R"(","unlocked":9})");
  // The second racer has filled the room, so its code no longer finds anything for a third.
  EXPECT_NE(c.read().find("no room " + code), std::string::npos);
}

}  // namespace
