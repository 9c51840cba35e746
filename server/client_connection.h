#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

class RaceServer;

// One racer's WebSocket: reads text frames up to the protocol's size, one at
// a time, holds a racer to a message rate, and writes the server's messages
// in order. A connection that breaks a limit is told why and closed; nothing
// it sends reaches past its own connection.
class ClientConnection : public std::enable_shared_from_this<ClientConnection> {
 public:
  ClientConnection(boost::beast::tcp_stream stream, RaceServer& server, std::uint64_t id);

  void accept(boost::beast::http::request<boost::beast::http::string_body> request);
  void send(std::string text);
  // Sends {"type":"error"} with the reason, then closes.
  void refuse(const std::string& reason);
  std::uint64_t id() const { return id_; }

 private:
  void read();
  void onRead(boost::beast::error_code ec);
  bool withinRate();
  void write();
  void closeAfterWrites();
  void leave();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  RaceServer& server_;
  std::uint64_t id_;
  std::deque<std::string> writes_;
  bool closing_ = false, closed_ = false, left_ = false;
  std::string closeReason_;
  double windowStart_ = 0;
  int windowCount_ = 0;
};
