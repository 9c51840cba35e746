#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>

struct redisContext;

// This instance's line to the Redis that instances share: the quick-race
// queue, the directory of friend rooms (code -> the instance that holds the
// room) and a channel per instance for what one relays to another. Commands
// are short and answered on loopback, so they run on the event loop; the
// channel is heard on a thread of its own and each message handed to the loop.
class RedisLink {
 public:
  using Heard = std::function<void(const std::string& message)>;
  // Throws std::runtime_error naming the address when Redis cannot be reached.
  RedisLink(const std::string& hostPort, std::string instance, boost::asio::io_context& io, Heard heard);
  ~RedisLink();
  RedisLink(const RedisLink&) = delete;
  RedisLink& operator=(const RedisLink&) = delete;

  const std::string& instance() const { return instance_; }
  // Takes the racer waiting longest, or, when none waits, puts `me` in the queue; one step, so
  // two instances never both wait.
  std::optional<std::string> takeOrWait(const std::string& me);
  void stopWaiting(const std::string& me);
  // Claims a room code for this instance; false when another holds it.
  bool claimRoom(const std::string& code);
  std::optional<std::string> roomHome(const std::string& code);
  void freeRoom(const std::string& code);
  void publish(const std::string& instance, const std::string& message);

 private:
  void listen();

  std::string instance_;
  boost::asio::io_context& io_;
  Heard heard_;
  std::unique_ptr<redisContext, void (*)(redisContext*)> commands_;
  std::unique_ptr<redisContext, void (*)(redisContext*)> channel_;
  std::atomic<bool> stopping_{false};
  std::thread listener_;
};
