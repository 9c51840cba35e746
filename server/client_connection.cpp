#include "server/client_connection.h"

#include "race/race_protocol.h"
#include "server/race_server.h"

namespace beast = boost::beast;
namespace websocket = beast::websocket;

ClientConnection::ClientConnection(beast::tcp_stream stream, RaceServer& server, std::uint64_t id)
    : ws_(std::move(stream)), server_(server), id_(id) {}

void ClientConnection::accept(beast::http::request<beast::http::string_body> request) {
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.read_message_max(race::maxMessageBytes);
  ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
    if (ec) return;
    self->server_.attach(self);
    self->read();
  });
}

void ClientConnection::read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
}

void ClientConnection::onRead(beast::error_code ec) {
  if (ec) return leave();  // a frame over the size limit ends here too: the stream refuses it
  if (closing_) return;
  if (!ws_.got_text()) return refuse("binary frames are not race messages");
  if (!withinRate())
    return refuse("more than " + std::to_string(server_.messagesPerSecond()) + " messages in a second");
  std::string text = beast::buffers_to_string(buffer_.data());
  buffer_.consume(buffer_.size());
  server_.received(id_, text);
  if (!closing_) read();
}

// A fixed window of one second: at most the server's rate in each.
bool ClientConnection::withinRate() {
  const double now = RaceServer::now();
  if (now - windowStart_ >= 1.0) {
    windowStart_ = now;
    windowCount_ = 0;
  }
  return ++windowCount_ <= server_.messagesPerSecond();
}

void ClientConnection::send(std::string text) {
  if (closing_ || closed_) return;
  if (writes_.size() >= server_.queuedMessages()) {
    // A client that reads nothing would hold the server's memory without end.
    closing_ = true;
    writes_.clear();
    beast::get_lowest_layer(ws_).close();
    return leave();
  }
  writes_.push_back(std::move(text));
  if (writes_.size() == 1) write();
}

void ClientConnection::refuse(const std::string& reason) {
  if (closing_ || closed_) return;
  send(race::writeMessage(race::ServerMessage{race::server::Error{reason}}));
  closing_ = true;
  closeReason_ = reason.substr(0, 120);  // a close frame holds at most 123 bytes
}

void ClientConnection::write() {
  ws_.text(true);
  ws_.async_write(boost::asio::buffer(writes_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) {
      self->writes_.clear();
      return self->leave();
    }
    self->writes_.pop_front();
    if (!self->writes_.empty()) return self->write();
    if (self->closing_) self->closeAfterWrites();
  });
}

void ClientConnection::closeAfterWrites() {
  if (closed_) return;
  closed_ = true;
  ws_.async_close(websocket::close_reason(websocket::close_code::policy_error, closeReason_),
                  [self = shared_from_this()](beast::error_code) { self->leave(); });
}

// The server hears of it after the current message is handled, never in the middle of one.
void ClientConnection::leave() {
  if (left_) return;
  left_ = true;
  closed_ = true;
  boost::asio::post(ws_.get_executor(), [self = shared_from_this()] { self->server_.detach(self->id_); });
}
