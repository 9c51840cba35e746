#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/web_socket.h"

// The far end of the race client's connections, played by a test: what the
// client sent, what the "server" says next, and whether the line is up.
// Only the newest connection is live; an older one reads as closed.
class FakeRaceServer {
 public:
  eng::WebSocketOpener opener() {
    return [this](const std::string& url) -> std::unique_ptr<eng::WebSocket> {
      urls.push_back(url);
      ++generation_;
      state_ = eng::WebSocket::State::connecting;
      inbox_.clear();
      return std::make_unique<Socket>(*this, generation_);
    };
  }

  void accept() { state_ = eng::WebSocket::State::open; }
  void say(const nlohmann::json& message) { inbox_.push_back(message.dump()); }
  void sayRaw(std::string text) { inbox_.push_back(std::move(text)); }
  void drop(std::string reason = "the connection was lost") {
    state_ = eng::WebSocket::State::closed;
    reason_ = std::move(reason);
  }

  // The messages of one type the client sent, in order.
  std::vector<nlohmann::json> sent(const std::string& type) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : sent_) {
      nlohmann::json m = nlohmann::json::parse(text);
      if (m.value("type", "") == type) out.push_back(std::move(m));
    }
    return out;
  }

  std::vector<std::string> urls;

 private:
  class Socket final : public eng::WebSocket {
   public:
    Socket(FakeRaceServer& server, int generation) : server_(server), generation_(generation) {}
    State state() const override { return live() ? server_.state_ : State::closed; }
    void send(const std::string& text) override {
      if (state() != State::closed) server_.sent_.push_back(text);
    }
    std::vector<std::string> poll() override {
      if (!live() || server_.state_ != State::open) return {};
      return std::exchange(server_.inbox_, {});
    }
    void close() override {
      if (live()) server_.state_ = State::closed;
    }
    std::string closeReason() const override { return live() ? server_.reason_ : "closed"; }

   private:
    bool live() const { return generation_ == server_.generation_; }
    FakeRaceServer& server_;
    int generation_;
  };

  int generation_ = 0;
  eng::WebSocket::State state_ = eng::WebSocket::State::closed;
  std::vector<std::string> inbox_;
  std::vector<std::string> sent_;
  std::string reason_;
};
