/*
 * Wraps two Redis connections: one for commands, answered before the call returns, and one that
 * stays subscribed to this instance's channel. Waiting racers are a list and room codes a hash
 * from code to instance, both under fixed keys that instances share. A listener thread blocks on
 * the subscribed connection and posts each message to the event loop, where the handler runs.
 */
#include "server/redis_link.h"

#include <sys/socket.h>

#include <initializer_list>

#include <stdexcept>
#include <string_view>
#include <vector>

#include <boost/asio/post.hpp>
#include <hiredis/hiredis.h>

namespace {

const char* const queueKey = "swipebrawl:queue";
const char* const roomsKey = "swipebrawl:rooms";
const std::string channelPrefix = "swipebrawl:instance:";
// Pop the first waiting racer or, when there is none, push this one: atomic in Redis.
const char* const takeOrWaitScript =
    "local w = redis.call('LPOP', KEYS[1]) if w then return w end redis.call('RPUSH', KEYS[1], ARGV[1]) return false";

using Context = std::unique_ptr<redisContext, void (*)(redisContext*)>;
using Reply = std::unique_ptr<redisReply, void (*)(void*)>;

Context connectTo(const std::string& hostPort) {
  // The last colon splits host from port, so a host with colons of its own stays whole: "::1:6379"
  // gives "::1" and 6379.
  const std::size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos) throw std::runtime_error("--redis " + hostPort + ": not HOST:PORT");
  const std::string host = hostPort.substr(0, colon);
  int port = 0;
  try {
    port = std::stoi(hostPort.substr(colon + 1));
  } catch (const std::exception&) {
    throw std::runtime_error("--redis " + hostPort + ": the port is not a number");
  }
  Context c(redisConnect(host.c_str(), port), redisFree);
  // A null context means no memory; other failures are told in err, and the context is still freed
  // as the exception leaves.
  if (!c || c->err)
    throw std::runtime_error("--redis " + hostPort + ": cannot connect (" + (c ? c->errstr : "out of memory") + ")");
  return c;
}

// One command, each argument passed as it is (no formatting, no quoting).
Reply command(redisContext* c, std::initializer_list<std::string_view> args) {
  std::vector<const char*> parts;
  std::vector<std::size_t> sizes;
  for (const std::string_view a : args) {
    parts.push_back(a.data());
    sizes.push_back(a.size());
  }
  Reply r(static_cast<redisReply*>(redisCommandArgv(c, static_cast<int>(parts.size()), parts.data(), sizes.data())),
          freeReplyObject);
  if (!r) throw std::runtime_error(std::string("Redis: ") + c->errstr);
  // An error reply is a valid reply object, so it needs a check of its own beside the null one;
  // both end as the same exception type.
  if (r->type == REDIS_REPLY_ERROR) throw std::runtime_error(std::string("Redis: ") + r->str);
  return r;
}

}  // namespace

RedisLink::RedisLink(const std::string& hostPort, std::string instance, boost::asio::io_context& io, Heard heard)
    : instance_(std::move(instance)),
      io_(io),
      heard_(std::move(heard)),
      commands_(connectTo(hostPort)),
      channel_(connectTo(hostPort)) {
  // The subscription is confirmed here, before the listener starts, so the two threads never read
  // this connection at once. It needs its own connection because a subscribed one does not take
  // ordinary commands.
  command(channel_.get(), {"SUBSCRIBE", channelPrefix + instance_});
  listener_ = std::thread([this] { listen(); });
}

RedisLink::~RedisLink() {
  stopping_ = true;
  // Wakes the listener from its wait for the next message.
  shutdown(channel_->fd, SHUT_RDWR);
  listener_.join();
}

void RedisLink::listen() {
  while (!stopping_) {
    void* raw = nullptr;
    // Blocks until a message comes; a broken or shut down connection ends the thread.
    if (redisGetReply(channel_.get(), &raw) != REDIS_OK) return;
    const Reply r(static_cast<redisReply*>(raw), freeReplyObject);
    // ["message", CHANNEL, TEXT]
    if (r->type != REDIS_REPLY_ARRAY || r->elements != 3 || r->element[2]->type != REDIS_REPLY_STRING) continue;
    // Copied out with its length, since the reply is freed at the end of this pass while the
    // posted handler runs later.
    std::string text(r->element[2]->str, r->element[2]->len);
    boost::asio::post(io_, [this, text = std::move(text)] { heard_(text); });
  }
}

std::optional<std::string> RedisLink::takeOrWait(const std::string& me) {
  const Reply r = command(commands_.get(), {"EVAL", takeOrWaitScript, "1", queueKey, me});
  // The script's false arrives as nil, so an empty result means `me` is now in the queue.
  if (r->type != REDIS_REPLY_STRING) return std::nullopt;
  return std::string(r->str, r->len);
}

// The count 0 removes every entry equal to `me`; when there is none, nothing changes.
void RedisLink::stopWaiting(const std::string& me) { command(commands_.get(), {"LREM", queueKey, "0", me}); }

bool RedisLink::claimRoom(const std::string& code) {
  const Reply r = command(commands_.get(), {"HSETNX", roomsKey, code, instance_});
  // 1 means the code was new; 0 means it was already claimed, even by this same instance.
  return r->type == REDIS_REPLY_INTEGER && r->integer == 1;
}

std::optional<std::string> RedisLink::roomHome(const std::string& code) {
  const Reply r = command(commands_.get(), {"HGET", roomsKey, code});
  if (r->type != REDIS_REPLY_STRING) return std::nullopt;
  return std::string(r->str, r->len);
}

void RedisLink::freeRoom(const std::string& code) {
  command(commands_.get(), {"HDEL", roomsKey, code});
}

void RedisLink::publish(const std::string& instance, const std::string& message) {
  command(commands_.get(), {"PUBLISH", channelPrefix + instance, message});
}
