/*
 * Runs a race server inside the test process and talks to it over loopback. LiveServer owns the
 * server and the thread that serves it; Client is a blocking WebSocket peer, and health makes one
 * plain HTTP request, both aimed at the number port() gives. Since these calls block the test's
 * thread, the server needs another one.
 */
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/race_server.h"
#include "tests/app/temp_folder.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

// A server on a free loopback port, run on a thread of its own.
class LiveServer {
 public:
  explicit LiveServer(ServerSettings settings) {
    // Port 0 lets the system pick a free port, so the number is known only once the server is
    // built.
    settings.port = 0;
    settings.workFolder = folder_.path();
    server_.emplace(io_, settings, log_);
    // run() returns when it has no work, so the server is built before the thread starts.
    thread_ = std::thread([this] { io_.run(); });
  }
  ~LiveServer() {
    // The thread uses the members below until run() returns, so it is stopped and joined before
    // they are destroyed.
    asio::post(io_, [this] { io_.stop(); });
    thread_.join();
  }
  unsigned short port() const { return server_->port(); }

 private:
  TempFolder folder_;
  asio::io_context io_;
  std::ostringstream log_;
  std::optional<RaceServer> server_;
  std::thread thread_;
};

class Client {
 public:
  explicit Client(unsigned short port) : ws_(io_) {
    tcp::resolver resolver(io_);
    asio::connect(beast::get_lowest_layer(ws_), resolver.resolve("127.0.0.1", std::to_string(port)));
    ws_.handshake("127.0.0.1", "/");
    ws_.text(true);
  }
  void send(const std::string& text) { ws_.write(asio::buffer(text)); }
  // The next message, or "closed" once the server has closed the connection.
  std::string read() {
    beast::flat_buffer buffer;
    beast::error_code ec;
    ws_.read(buffer, ec);
    // Any read error gives "closed", not just an orderly close.
    if (ec) return "closed";
    return beast::buffers_to_string(buffer.data());
  }

 private:
  asio::io_context io_;
  websocket::stream<tcp::socket> ws_;
};

// Joins status and body with a space: status 200 with body x gives "200 x".
inline std::string health(unsigned short port) {
  asio::io_context io;
  tcp::socket socket(io);
  tcp::resolver resolver(io);
  asio::connect(socket, resolver.resolve("127.0.0.1", std::to_string(port)));
  http::request<http::empty_body> request{http::verb::get, "/health", 11};
  request.set(http::field::host, "127.0.0.1");
  http::write(socket, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(socket, buffer, response);
  return std::to_string(response.result_int()) + " " + response.body();
}

