#include "server/race_server.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include <boost/asio/post.hpp>

#include "server/client_connection.h"
#include "server/http_session.h"
#include "server/secure_random.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
// Silence and late starts are noticed on a tick, so up to about a quarter of a second after their
// limit.
constexpr auto tickEvery = std::chrono::milliseconds(250);

// Client ids are told apart only within one instance, so the instance is part of the key.
std::string standInKey(const std::string& instance, ClientId client) {
  return instance + "|" + std::to_string(client);
}
}  // namespace

RaceServer::RaceServer(asio::io_context& io, ServerSettings settings, std::ostream& log)
    : io_(io),
      settings_(std::move(settings)),
      log_(log),
      acceptor_(io),
      ticker_(io),
      lobby_(*this, settings_.lobby, [this] { return newRoomCode(); },
             [fixed = settings_.seed] { return fixed ? *fixed : SecureRandom::number(); }) {
  if (!settings_.redis.empty()) {
    // Sixteen hex digits and the closing zero. The id contains no bar, which the queue entries
    // rely on as their separator.
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(SecureRandom::number()));
    redis_ = std::make_unique<RedisLink>(settings_.redis, id, io_, [this](const std::string& m) { heard(m); });
  }
  const tcp::endpoint at(asio::ip::make_address(settings_.address), settings_.port);
  acceptor_.open(at.protocol());
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(at);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  // Read back from the socket because with port 0 the system chooses a free one.
  port_ = acceptor_.local_endpoint().port();
  verifier_ = std::make_unique<VerifyQueue>(RaceVerifier(settings_.workFolder),
                                            [this](const VerifyJob& job, const VerifyOutcome& outcome) {
                                              // The outcome is posted to the event loop, so the
                                              // lobby handles it there in its turn, wherever the
                                              // queue calls back from. Job and outcome are copied
                                              // because the handler runs after this call has
                                              // returned.
                                              asio::post(io_, [this, job, outcome] { lobby_.verified(job, outcome); });
                                            });
  // Accepting and ticking start last, once the lobby's other parts are in place.
  acceptNext();
  tick();
}

RaceServer::~RaceServer() = default;

double RaceServer::now() {
  using namespace std::chrono;
  // A steady clock does not jump when the system time is set. Its zero point means nothing, so
  // only differences between two readings are used.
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

// Text that does not parse costs the client its connection. With Redis the shared queue and the
// routing get the first look, and the lobby sees only what they leave to it.
void RaceServer::received(std::uint64_t client, const std::string& text) {
  race::ClientMessage message;
  try {
    message = race::parseClientMessage(text);
  } catch (const race::ProtocolError& e) {
    return refuse(client, e.what());
  }
  if (redis_ && sharedQueue(client, message, text)) return;
  lobby_.received(client, message, now());
}

void RaceServer::detach(std::uint64_t client) {
  // The rest runs only for a client that was still listed, so a second detach does nothing.
  if (!connections_.erase(client)) return;
  if (redis_) {
    stopWaiting(client);
    unroute(client);
  }
  lobby_.disconnected(client, now());
}

void RaceServer::send(ClientId to, const race::ServerMessage& message) {
  if (const auto far = standInFor_.find(to); far != standInFor_.end())
    return relay(Toward::racer, far->second.first, far->second.second, "text", race::writeMessage(message));
  const auto it = connections_.find(to);
  if (it == connections_.end()) return;
  if (const auto c = it->second.lock()) c->send(race::writeMessage(message));
}

void RaceServer::refuse(ClientId who, const std::string& reason) {
  // The reason goes under its own field so that the far instance refuses the racer on its own
  // connection instead of passing it on as text.
  if (const auto far = standInFor_.find(who); far != standInFor_.end())
    return relay(Toward::racer, far->second.first, far->second.second, "refuse", reason);
  const auto it = connections_.find(who);
  if (it == connections_.end()) return;
  if (const auto c = it->second.lock()) c->refuse(reason);
}

void RaceServer::verify(VerifyJob job) { verifier_->add(std::move(job)); }

void RaceServer::raceOver(const std::string& line) {
  ++races_;
  log_ << line << std::endl;
}

void RaceServer::codeFreed(const std::string& code) {
  if (redis_) redis_->freeRoom(code);
}

// A code no live room holds here, nor, with Redis, on any instance.
std::string RaceServer::newRoomCode() {
  std::string code = SecureRandom::roomCode();
  // The claim is made in the loop's condition, so the first code that is claimed ends it. Without
  // Redis the first draw is kept and the lobby's own check for a clash is the only one.
  for (int tries = 0; redis_ && !redis_->claimRoom(code) && tries < 16; ++tries) code = SecureRandom::roomCode();
  return code;
}

// With Redis: the shared queue, joins of rooms held elsewhere, and the
// messages of racers whose room is elsewhere. True when the message went there.
bool RaceServer::sharedQueue(ClientId client, const race::ClientMessage& message, const std::string& text) {
  using namespace race::client;
  const bool moves = std::holds_alternative<Queue>(message) || std::holds_alternative<Create>(message) ||
                     std::holds_alternative<Join>(message) || std::holds_alternative<Leave>(message);
  if (!moves) {
    const auto home = homeOf_.find(client);
    // A racer with no home elsewhere is either in a room here or in none, which the lobby sorts
    // out.
    if (home == homeOf_.end()) return false;
    relay(Toward::home, home->second, client, "text", text);
    return true;
  }
  // Any move gives up the earlier wait and the room elsewhere first, or the client could end up in
  // two races.
  stopWaiting(client);
  unroute(client);
  if (const auto* q = std::get_if<Queue>(&message)) {
    const std::string me = redis_->instance() + "|" + std::to_string(client) + "|" + std::to_string(q->unlocked);
    const std::optional<std::string> other = redis_->takeOrWait(me);
    if (!other) {
      // Nobody was waiting, so the client now is. It leaves its room here, and the exact entry is
      // kept because stopWaiting has to name it again.
      lobby_.received(client, Leave{}, now());
      waitingEntry_[client] = me;
      send(client, race::server::Queued{});
      return true;
    }
    // An entry reads instance|client|unlocked: one ending in |42|3 is client 42 with level 3
    // unlocked. The first and last bars mark the parts.
    const std::size_t a = other->find('|'), b = other->rfind('|');
    const std::string instance = other->substr(0, a);
    const ClientId id = std::stoull(other->substr(a + 1, b - a - 1));
    const int unlocked = std::stoi(other->substr(b + 1));
    lobby_.pair(instance == redis_->instance() ? id : standIn(instance, id), unlocked, client, q->unlocked, now());
    return true;
  }
  if (const auto* j = std::get_if<Join>(&message)) {
    const std::optional<std::string> home = redis_->roomHome(j->room);
    // A code that is unknown or held here is left to the lobby, which lets the client in or
    // refuses it.
    if (!home || *home == redis_->instance()) return false;
    lobby_.received(client, Leave{}, now());
    // The home is noted on sending the join, so the start and input that follow take the same way.
    // If the join fails there, the refusal comes back through the same channel.
    homeOf_[client] = *home;
    relay(Toward::home, *home, client, "text", text);
    return true;
  }
  return false;
}

void RaceServer::stopWaiting(ClientId client) {
  const auto it = waitingEntry_.find(client);
  if (it == waitingEntry_.end()) return;
  redis_->stopWaiting(it->second);
  waitingEntry_.erase(it);
}

// The racer's room elsewhere hears that it left.
void RaceServer::unroute(ClientId client) {
  const auto it = homeOf_.find(client);
  if (it == homeOf_.end()) return;
  relay(Toward::home, it->second, client, "gone", true);
  homeOf_.erase(it);
}

// One message on another instance's channel about one racer: toward the
// racer's room ("from" this instance, its "client") or from the room back to
// the racer ("to" it, the room's "home" being this instance).
void RaceServer::relay(Toward way, const std::string& instance, ClientId racer, const char* field,
                       nlohmann::json value) {
  // Toward the room a message reads like {"from": this instance, "client": 42, "text": ...}, and
  // back to the racer {"home": this instance, "to": 42, "text": ...}. The receiver tells the two
  // apart by "from".
  const bool toHome = way == Toward::home;
  nlohmann::json message{{toHome ? "from" : "home", redis_->instance()}, {toHome ? "client" : "to", racer}};
  message[field] = std::move(value);
  redis_->publish(instance, message.dump());
}

ClientId RaceServer::standIn(const std::string& instance, ClientId client) {
  const auto [it, made] = standIns_.try_emplace(standInKey(instance, client), nextStandIn_);
  if (made) standInFor_[nextStandIn_++] = {instance, client};
  return it->second;
}

// A racer elsewhere is gone: its stand-in, if it has one, leaves the lobby.
void RaceServer::forgetStandIn(const std::string& instance, ClientId client) {
  const auto it = standIns_.find(standInKey(instance, client));
  if (it == standIns_.end()) return;
  lobby_.disconnected(it->second, now());
  standInFor_.erase(it->second);
  standIns_.erase(it);
}

// What another instance relays: a racer's message to a room here, or a room's
// message to a racer here. Instances trust each other no more than clients:
// what does not read is dropped.
void RaceServer::heard(const std::string& message) {
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and is
  // dropped on the next line. A missing field or a wrong type throws and ends in the handler
  // below.
  const nlohmann::json j = nlohmann::json::parse(message, nullptr, false);
  if (!j.is_object()) return;
  try {
    if (j.contains("from")) {
      const std::string instance = j.at("from").get<std::string>();
      const ClientId client = j.at("client").get<ClientId>();
      if (j.value("gone", false)) return forgetStandIn(instance, client);
      lobby_.received(standIn(instance, client), race::parseClientMessage(j.at("text").get<std::string>()), now());
      return;
    }
    const ClientId to = j.at("to").get<ClientId>();
    const std::string home = j.at("home").get<std::string>();
    const auto it = connections_.find(to);
    const auto c = it == connections_.end() ? nullptr : it->second.lock();
    // The racer disconnected before this arrived, so its room is told at once and need not wait
    // out the silence.
    if (!c) return relay(Toward::home, home, to, "gone", true);
    // The first word from a home: this racer's room is there from now on.
    waitingEntry_.erase(to);
    // Noted before the message is passed on, so the racer's answer to it already goes to that
    // home.
    homeOf_[to] = home;
    if (j.contains("refuse")) c->refuse(j.at("refuse").get<std::string>());
    else c->send(j.at("text").get<std::string>());
  } catch (const std::exception&) {
    return;
  }
}
