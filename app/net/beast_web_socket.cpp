/*
 * Runs one WebSocket connection as a chain of asynchronous steps on a network thread: look up,
 * connect, handshake, then a read loop beside a write queue. The frame's side posts its sends and
 * closes into that chain and collects arrived messages by polling. State goes from connecting to
 * open to closed, or straight to closed, and failures and goodbyes both end in fail(). The
 * handlers hold a shared pointer to the Link, so it outlives the operations still pending on it.
 */
#include "app/net/beast_web_socket.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "app/net/open_web_socket.h"
#include "app/net/web_socket_url.h"
#include "race/race_protocol.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using error_code = beast::error_code;

namespace {

// Armed after the name lookup, so it limits the connect alone.
constexpr std::chrono::seconds connectPatience{5};
// A server that does not answer a close within this is left behind.
constexpr std::chrono::milliseconds closePatience{500};

}  // namespace

// Everything the network thread touches. The frame's side reaches it only
// through the inbox and the state under the lock, and through posted work.
struct BeastWebSocket::Link : std::enable_shared_from_this<Link> {
  // Declared first because the resolver and the stream are built on it and must be destroyed
  // before it.
  net::io_context io;
  tcp::resolver resolver{io};
  websocket::stream<beast::tcp_stream> ws{io};
  beast::flat_buffer buffer;
  WebSocketUrl url;
  std::deque<std::string> outbox;  // network thread only
  bool writing = false;
  bool closing = false;
  bool goodbyeSent = false;
  std::optional<net::steady_timer> deadline;  // for a goodbye the server never answers

  // Guards inbox and reason; state is atomic, so the frame's side can read it without the lock.
  mutable std::mutex lock;
  std::atomic<State> state{State::connecting};
  std::vector<std::string> inbox;
  std::string reason;

  void fail(const std::string& what, const error_code& e) {
    std::lock_guard<std::mutex> hold(lock);
    // The first reason stays: a later failure, or the end of a goodbye, does not overwrite it.
    if (state == State::closed) return;
    reason = what + (e ? ": " + e.message() : std::string());
    state = State::closed;
    // Cancelling also runs the timer's handler, which stops io, so the destructor need not sit out
    // the full wait.
    if (deadline) deadline->cancel();
  }

  void start() {
    auto self = shared_from_this();
    resolver.async_resolve(url.host, url.port, [self](error_code e, tcp::resolver::results_type found) {
      if (e) return self->fail("cannot find " + self->url.host, e);
      beast::get_lowest_layer(self->ws).expires_after(connectPatience);
      beast::get_lowest_layer(self->ws).async_connect(found, [self](error_code e2, const tcp::endpoint&) {
        if (e2) return self->fail("no server answers at " + self->url.text, e2);
        self->handshake();
      });
    });
  }

  void handshake() {
    auto self = shared_from_this();
    // The stream's own timeouts take over from here; the connect limit left armed would cut off a
    // working connection.
    beast::get_lowest_layer(ws).expires_never();
    ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    ws.read_message_max(race::maxMessageBytes);
    ws.text(true);
    ws.async_handshake(url.host + ":" + url.port, url.path, [self](error_code e) {
      if (e) return self->fail("the server at " + self->url.text + " did not open a WebSocket", e);
      // A close may have come while the handshake was under way; state must not go back to open
      // after it.
      if (self->closing) return self->shut();
      self->state = State::open;
      self->read();
      // Sends what was queued while connecting.
      self->write();
    });
  }

  void read() {
    auto self = shared_from_this();
    ws.async_read(buffer, [self](error_code e, std::size_t) {
      if (e) {
        const std::string why(self->ws.reason().reason.data(), self->ws.reason().reason.size());
        // A close with the text "full" gives "closed by the server: full", without the error
        // code's own message; a close without text counts as a lost connection.
        return self->fail(e == websocket::error::closed && !why.empty() ? "closed by the server: " + why
                                                                        : "the connection was lost",
                          e == websocket::error::closed ? error_code() : e);
      }
      {
        std::lock_guard<std::mutex> hold(self->lock);
        self->inbox.push_back(beast::buffers_to_string(self->buffer.data()));
      }
      // The next read appends to the buffer, so the delivered message has to go first.
      self->buffer.consume(self->buffer.size());
      self->read();
    });
  }

  void queue(std::string text) {
    if (state == State::closed || closing) return;
    outbox.push_back(std::move(text));
    if (state == State::open) write();
  }

  void write() {
    // A stream takes one write at a time; the handler below starts the next one.
    if (writing || outbox.empty() || state != State::open) return;
    writing = true;
    auto self = shared_from_this();
    // The write reads straight from the front string, so it stays in the deque until the handler
    // pops it. Texts queued meanwhile do not move it.
    ws.async_write(net::buffer(outbox.front()), [self](error_code e, std::size_t) {
      self->writing = false;
      if (e) return self->fail("the connection was lost", e);
      self->outbox.pop_front();
      if (self->closing && self->outbox.empty()) return self->shut();
      self->write();
    });
  }

  // Says goodbye once what was queued is out; the network thread ends after it.
  void shut() {
    closing = true;
    if (state != State::open) {
      fail("closed", {});
      beast::get_lowest_layer(ws).close();
      resolver.cancel();
      return;
    }
    // With a write still out, its handler calls shut() again once the outbox is empty.
    if (writing || goodbyeSent) return;
    goodbyeSent = true;
    auto self = shared_from_this();
    ws.async_close(websocket::close_code::normal, [self](error_code) {
      self->fail("closed", {});
      beast::get_lowest_layer(self->ws).close();
    });
  }
};

BeastWebSocket::BeastWebSocket(const std::string& url) : link_(std::make_shared<Link>()) {
  const std::optional<WebSocketUrl> parsed = WebSocketUrl::parse(url);
  if (!parsed) {
    link_->reason = "\"" + url + "\" is not a ws://HOST:PORT address";
    link_->state = State::closed;
    return;
  }
  link_->url = *parsed;
  // Started before the thread, since run() returns at once when nothing is pending.
  link_->start();
  thread_ = std::thread([link = link_] { link->io.run(); });
}

BeastWebSocket::~BeastWebSocket() {
  if (!thread_.joinable()) return;
  net::post(link_->io, [link = link_] {
    link->deadline.emplace(link->io, closePatience);
    // Stops io whether the time ran out or fail() cancelled the timer.
    link->deadline->async_wait([link](error_code) { link->io.stop(); });
    link->shut();
  });
  thread_.join();
}

eng::WebSocket::State BeastWebSocket::state() const { return link_->state; }

void BeastWebSocket::send(const std::string& text) {
  if (state() == State::closed) return;
  net::post(link_->io, [link = link_, text] { link->queue(text); });
}

std::vector<std::string> BeastWebSocket::poll() {
  std::lock_guard<std::mutex> hold(link_->lock);
  // Takes the whole inbox in order of arrival and leaves it empty, so each message is handed out
  // once.
  return std::exchange(link_->inbox, {});
}

void BeastWebSocket::close() {
  if (!thread_.joinable()) return;
  net::post(link_->io, [link = link_] { link->shut(); });
}

std::string BeastWebSocket::closeReason() const {
  std::lock_guard<std::mutex> hold(link_->lock);
  return link_->reason;
}

std::unique_ptr<eng::WebSocket> openWebSocket(const std::string& url) { return std::make_unique<BeastWebSocket>(url); }
