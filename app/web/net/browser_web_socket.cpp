/*
 * Carries text messages over the browser's WebSocket through Emscripten callbacks, which find
 * their object by the `self` pointer. The state only moves forward, from connecting to open to
 * closed, and whatever closes it goes through end(). Text sent too early waits in the outbox until
 * opened() flushes it; text that arrives gathers in the inbox until poll() takes it.
 */
#include "app/web/net/browser_web_socket.h"

#include <memory>
#include <utility>

#include "app/net/open_web_socket.h"
#include "race/race_protocol.h"

BrowserWebSocket::BrowserWebSocket(const std::string& url) : url_(url) {
  if (!emscripten_websocket_is_supported()) {
    // A failed start does not throw: the object exists in the closed state with its reason, and
    // socket_ stays 0, so the destructor has nothing to release.
    end("this browser has no WebSocket");
    return;
  }
  EmscriptenWebSocketCreateAttributes attributes;
  emscripten_websocket_init_create_attributes(&attributes);
  attributes.url = url_.c_str();
  const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
  if (socket <= 0) {
    end("\"" + url_ + "\" is not a WebSocket address");
    return;
  }
  socket_ = socket;
  emscripten_websocket_set_onopen_callback(socket_, this, opened);
  emscripten_websocket_set_onmessage_callback(socket_, this, received);
  emscripten_websocket_set_onerror_callback(socket_, this, failed);
  emscripten_websocket_set_onclose_callback(socket_, this, closed);
}

BrowserWebSocket::~BrowserWebSocket() {
  if (!socket_) return;
  // No callback may reach this object once it is gone.
  emscripten_websocket_set_onopen_callback(socket_, nullptr, nullptr);
  emscripten_websocket_set_onmessage_callback(socket_, nullptr, nullptr);
  emscripten_websocket_set_onerror_callback(socket_, nullptr, nullptr);
  emscripten_websocket_set_onclose_callback(socket_, nullptr, nullptr);
  if (state_ != State::closed) emscripten_websocket_close(socket_, 1000, "");
  emscripten_websocket_delete(socket_);
}

// Once the connection is closed the text is dropped without a word to the caller.
void BrowserWebSocket::send(const std::string& text) {
  if (state_ == State::connecting) outbox_.push_back(text);
  if (state_ == State::open) emscripten_websocket_send_utf8_text(socket_, text.c_str());
}

std::vector<std::string> BrowserWebSocket::poll() { return std::exchange(inbox_, {}); }

void BrowserWebSocket::close() {
  if (socket_ && state_ != State::closed) emscripten_websocket_close(socket_, 1000, "");
  end("closed");
}

// The first reason wins: a browser reports a failed connection as an error and then a close, and
// the close must not replace the more telling message. The inbox is kept, so messages that came
// before the end can still be polled.
void BrowserWebSocket::end(std::string reason) {
  if (state_ == State::closed) return;
  state_ = State::closed;
  reason_ = std::move(reason);
  outbox_.clear();
}

EM_BOOL BrowserWebSocket::opened(int, const EmscriptenWebSocketOpenEvent*, void* self) {
  auto& s = *static_cast<BrowserWebSocket*>(self);
  // An open event that comes after close() must not revive the connection.
  if (s.state_ != State::connecting) return EM_TRUE;
  // The state changes before the flush, because send() would put the texts back into the outbox
  // while still connecting.
  s.state_ = State::open;
  for (const std::string& text : std::exchange(s.outbox_, {})) s.send(text);
  return EM_TRUE;
}

EM_BOOL BrowserWebSocket::received(int, const EmscriptenWebSocketMessageEvent* event, void* self) {
  auto& s = *static_cast<BrowserWebSocket*>(self);
  // The limit is one higher because of the closing zero, so a text of exactly maxMessageBytes
  // passes. Zero bytes are turned away first, as the subtraction below would wrap.
  if (!event->isText || event->numBytes == 0 || event->numBytes > race::maxMessageBytes + 1) return EM_TRUE;
  // A text message arrives with its closing zero counted.
  s.inbox_.emplace_back(reinterpret_cast<const char*>(event->data), event->numBytes - 1);
  return EM_TRUE;
}

EM_BOOL BrowserWebSocket::failed(int, const EmscriptenWebSocketErrorEvent*, void* self) {
  auto& s = *static_cast<BrowserWebSocket*>(self);
  s.end(s.state_ == State::connecting ? "no server answers at " + s.url_ : "the connection was lost");
  return EM_TRUE;
}

EM_BOOL BrowserWebSocket::closed(int, const EmscriptenWebSocketCloseEvent* event, void* self) {
  auto& s = *static_cast<BrowserWebSocket*>(self);
  const std::string why(event->reason);
  s.end(why.empty() ? "the connection was lost" : "closed by the server: " + why);
  return EM_TRUE;
}

std::unique_ptr<eng::WebSocket> openWebSocket(const std::string& url) { return std::make_unique<BrowserWebSocket>(url); }
