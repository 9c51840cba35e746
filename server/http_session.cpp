/*
 * Reads one HTTP request and either turns the connection into a WebSocket or answers it once and
 * ends. Each pending operation holds a shared pointer to the session, which is what keeps it
 * alive, so it must be owned by a shared_ptr before start is called.
 */
#include "server/http_session.h"

#include <chrono>

#include <boost/beast/websocket.hpp>

#include "server/client_connection.h"
#include "server/race_server.h"

namespace beast = boost::beast;
namespace http = beast::http;

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, RaceServer& server)
    : stream_(std::move(socket)), server_(server) {}

void HttpSession::start() {
  parser_.emplace();
  parser_->header_limit(8 * 1024);
  parser_->body_limit(4 * 1024);
  // The deadline is not renewed for an answer, so reading the request and writing the reply share
  // these 10 seconds.
  stream_.expires_after(std::chrono::seconds(10));
  http::async_read(stream_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
}

void HttpSession::onRead(beast::error_code ec) {
  if (ec) return;  // a broken or slow request: the socket closes with this session
  http::request<http::string_body> request = parser_->release();
  if (beast::websocket::is_upgrade(request)) {
    if (!server_.admit()) return answer(http::status::service_unavailable, "{\"error\":\"the server is full\"}");
    // The WebSocket stream runs its own timeouts, and the deadline above would otherwise cut off a
    // live connection. After the move below, stream_ must not be used again.
    stream_.expires_never();
    auto connection = std::make_shared<ClientConnection>(std::move(stream_), server_, server_.nextClientId());
    connection->accept(std::move(request));
    return;
  }
  if (request.method() == http::verb::get && request.target() == "/health")
    return answer(http::status::ok, server_.health());
  answer(http::status::not_found, "{\"error\":\"not found\"}");
}

void HttpSession::answer(http::status status, std::string body) {
  // The response is a member because it has to live until the asynchronous write ends.
  // prepare_payload comes after the body is set, as it derives the Content-Length from it.
  response_ = {status, 11};
  response_.set(http::field::content_type, "application/json");
  response_.set(http::field::connection, "close");
  response_.body() = std::move(body);
  response_.prepare_payload();
  http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code, std::size_t) {
    beast::error_code ignored;
    self->stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
  });
}
