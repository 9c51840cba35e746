#include "server/race_server.h"

#include <chrono>
#include <ostream>

#include <boost/asio/post.hpp>

#include "server/client_connection.h"
#include "server/http_session.h"
#include "server/secure_random.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
constexpr auto tickEvery = std::chrono::milliseconds(250);
}

RaceServer::RaceServer(asio::io_context& io, ServerSettings settings, std::ostream& log)
    : io_(io),
      settings_(std::move(settings)),
      log_(log),
      acceptor_(io),
      ticker_(io),
      lobby_(*this, settings_.lobby, &SecureRandom::roomCode,
             [fixed = settings_.seed] { return fixed ? *fixed : SecureRandom::number(); }) {
  const tcp::endpoint at(asio::ip::make_address(settings_.address), settings_.port);
  acceptor_.open(at.protocol());
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(at);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  port_ = acceptor_.local_endpoint().port();
  verifier_ = std::make_unique<VerifyQueue>(RaceVerifier(settings_.workFolder),
                                            [this](const VerifyJob& job, const VerifyOutcome& outcome) {
                                              asio::post(io_, [this, job, outcome] { lobby_.verified(job, outcome); });
                                            });
  acceptNext();
  tick();
}

RaceServer::~RaceServer() = default;

double RaceServer::now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string RaceServer::health() const {
  return "{\"rooms\":" + std::to_string(rooms()) + ",\"clients\":" + std::to_string(clients()) +
         ",\"races\":" + std::to_string(races_) + ",\"verified\":" + std::to_string(verifier_->verified()) + "}";
}

void RaceServer::acceptNext() {
  acceptor_.async_accept([this](boost::beast::error_code ec, tcp::socket socket) {
    // Out of descriptors or a connection reset before it was taken: the next one may do.
    if (!ec) std::make_shared<HttpSession>(std::move(socket), *this)->start();
    if (acceptor_.is_open()) acceptNext();
  });
}

void RaceServer::tick() {
  lobby_.tick(now());
  ticker_.expires_after(tickEvery);
  ticker_.async_wait([this](boost::beast::error_code ec) {
    if (!ec) tick();
  });
}

void RaceServer::attach(const std::shared_ptr<ClientConnection>& c) { connections_[c->id()] = c; }

void RaceServer::received(std::uint64_t client, const std::string& text) {
  race::ClientMessage message;
  try {
    message = race::parseClientMessage(text);
  } catch (const race::ProtocolError& e) {
    return refuse(client, e.what());
  }
  lobby_.received(client, message, now());
}

void RaceServer::detach(std::uint64_t client) {
  if (connections_.erase(client)) lobby_.disconnected(client, now());
}

void RaceServer::send(ClientId to, const race::ServerMessage& message) {
  const auto it = connections_.find(to);
  if (it == connections_.end()) return;
  if (const auto c = it->second.lock()) c->send(race::writeMessage(message));
}

void RaceServer::refuse(ClientId who, const std::string& reason) {
  const auto it = connections_.find(who);
  if (it == connections_.end()) return;
  if (const auto c = it->second.lock()) c->refuse(reason);
}

void RaceServer::verify(VerifyJob job) { verifier_->add(std::move(job)); }

void RaceServer::raceOver(const std::string& line) {
  ++races_;
  log_ << line << std::endl;
}
