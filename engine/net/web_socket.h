#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A connection that carries text messages both ways (a WebSocket). Nothing
// here waits: a connection opens, reads and writes on its own, and the frame
// asks what has arrived. Each platform brings its own; tests bring a fake.
class WebSocket {
 public:
  enum class State { connecting, open, closed };

  virtual ~WebSocket() = default;

  virtual State state() const = 0;
  // Queued while connecting, sent in order once open, dropped once closed.
  virtual void send(const std::string& text) = 0;
  // The messages that arrived since the last call, oldest first.
  virtual std::vector<std::string> poll() = 0;
  // Closes the connection; nothing arrives afterwards.
  virtual void close() = 0;
  // Why the connection closed or never opened, in words; empty while it is fine.
  virtual std::string closeReason() const = 0;
};

// Opens a connection to a ws:// address; it starts in `connecting` (or
// `closed`, with a reason, when the address cannot be used).
using WebSocketOpener = std::function<std::unique_ptr<WebSocket>(const std::string& url)>;

}  // namespace eng
