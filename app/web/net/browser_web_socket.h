#pragma once

#include <string>
#include <vector>

#include <emscripten/websocket.h>

#include "engine/net/web_socket.h"

// The page's connection: the browser's own WebSocket. Its events arrive
// between frames on the page's one thread, so nothing here is locked.
class BrowserWebSocket final : public eng::WebSocket {
 public:
  explicit BrowserWebSocket(const std::string& url);
  ~BrowserWebSocket() override;
  BrowserWebSocket(const BrowserWebSocket&) = delete;
  BrowserWebSocket& operator=(const BrowserWebSocket&) = delete;

  State state() const override { return state_; }
  void send(const std::string& text) override;
  std::vector<std::string> poll() override;
  void close() override;
  std::string closeReason() const override { return reason_; }

 private:
  static EM_BOOL opened(int, const EmscriptenWebSocketOpenEvent*, void* self);
  static EM_BOOL received(int, const EmscriptenWebSocketMessageEvent* event, void* self);
  static EM_BOOL failed(int, const EmscriptenWebSocketErrorEvent*, void* self);
  static EM_BOOL closed(int, const EmscriptenWebSocketCloseEvent* event, void* self);
  void end(std::string reason);

  EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
  State state_ = State::connecting;
  std::vector<std::string> inbox_;
  std::vector<std::string> outbox_;  // while connecting
  std::string url_;
  std::string reason_;
};
