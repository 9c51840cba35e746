#pragma once

#include <memory>
#include <optional>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

class RaceServer;

// A fresh connection's first request: a WebSocket upgrade becomes a
// ClientConnection, GET /health is answered, anything else gets 404. The
// request must come within 10 s and fit in 8 KiB.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, RaceServer& server);
  void start();

 private:
  void onRead(boost::beast::error_code ec);
  void answer(boost::beast::http::status status, std::string body);

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  boost::beast::http::response<boost::beast::http::string_body> response_;
  RaceServer& server_;
};
