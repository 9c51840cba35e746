#include "server/race_server.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "temp_folder.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

// A server on a free loopback port, run on a thread of its own.
class LiveServer {
 public:
  explicit LiveServer(ServerSettings settings) {
    settings.port = 0;
    settings.workFolder = folder_.path();
    server_.emplace(io_, settings, log_);
    thread_ = std::thread([this] { io_.run(); });
  }
  ~LiveServer() {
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
    if (ec) return "closed";
    return beast::buffers_to_string(buffer.data());
  }

 private:
  asio::io_context io_;
  websocket::stream<tcp::socket> ws_;
};

std::string health(unsigned short port) {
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

TEST(RaceServer, AHostileMessageClosesItsConnectionOnly) {
  ServerSettings settings;
  settings.messagesPerSecond = 20;
  LiveServer server(settings);
  Client bystander(server.port());
  bystander.send(R"({"type":"queue","unlocked":3})");
  EXPECT_EQ(bystander.read(), R"({"type":"queued"})");
  const struct {
    std::string sent;
    std::string says;
  } cases[] = {
      {"{\"type\":", "not JSON"},
      {R"({"type":"fly"})", "unknown message type"},
      {R"({"type":"join","room":"ABC234","unlocked":99})", "out of range 1..20"},
      {R"({"type":"join","room":"ABC234","unlocked":2})", "no room ABC234"},
  };
  for (const auto& c : cases) {
    Client hostile(server.port());
    hostile.send(c.sent);
    const std::string answer = hostile.read();
    EXPECT_NE(answer.find(R"("type":"error")"), std::string::npos) << answer;
    EXPECT_NE(answer.find(c.says), std::string::npos) << answer;
    EXPECT_EQ(hostile.read(), "closed");
  }
  {
    Client flooding(server.port());
    for (int i = 0; i < 25; ++i) flooding.send(R"({"type":"leave"})");
    EXPECT_NE(flooding.read().find("more than 20 messages in a second"), std::string::npos);
  }
  {
    Client oversized(server.port());
    oversized.send(R"({"type":"ready","start":{"x":")" + std::string(race::maxMessageBytes, 'x') + "\"}}");
    EXPECT_EQ(oversized.read(), "closed");
  }
  EXPECT_EQ(health(server.port()), R"(200 {"rooms":0,"clients":1,"races":0,"verified":0})");
  bystander.send(R"({"type":"leave"})");
  bystander.send(R"({"type":"create","unlocked":3})");
  EXPECT_NE(bystander.read().find(R"("type":"room")"), std::string::npos);
}

TEST(RaceServer, ConnectionsPastTheLimitAreTurnedAway) {
  ServerSettings settings;
  settings.clients = 1;
  LiveServer server(settings);
  Client first(server.port());
  first.send(R"({"type":"queue","unlocked":3})");
  EXPECT_EQ(first.read(), R"({"type":"queued"})");
  EXPECT_THROW(Client second(server.port()), boost::system::system_error);
}

}  // namespace
