#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/net/web_socket.h"

// The native connection: Boost.Beast over Asio on a thread of its own, so
// resolving, connecting and reading never hold up a frame. Messages cross to
// the frame's side through a locked inbox.
class BeastWebSocket final : public eng::WebSocket {
 public:
  // `url` is ws://HOST[:PORT][/PATH]; anything else closes at once with a reason.
  explicit BeastWebSocket(const std::string& url);
  ~BeastWebSocket() override;
  BeastWebSocket(const BeastWebSocket&) = delete;
  BeastWebSocket& operator=(const BeastWebSocket&) = delete;

  State state() const override;
  void send(const std::string& text) override;
  std::vector<std::string> poll() override;
  void close() override;
  std::string closeReason() const override;

  struct Link;

 private:
  std::shared_ptr<Link> link_;
  std::thread thread_;
};
