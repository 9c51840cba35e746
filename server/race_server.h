#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/race_lobby.h"
#include "server/redis_link.h"
#include "server/verify_queue.h"

class ClientConnection;

struct ServerSettings {
  std::string address = "127.0.0.1";
  unsigned short port = 7878;  // 0: any free port
  std::size_t clients = 4096;
  int messagesPerSecond = 200;
  std::size_t queuedMessages = 4096;  // written to one slow client before it is dropped
  LobbyLimits lobby;
  std::optional<std::uint64_t> seed;  // every race on this seed (load runs); else a secure random one each
  std::filesystem::path workFolder;   // where replays keep their file
  std::string redis;  // HOST:PORT shared with other instances; empty: this process alone
};

// The race server on one event loop: a single thread runs every connection,
// the queue and the rooms; replays run on a thread of their own (VerifyQueue)
// and hand their outcome back to the loop. HTTP on the same port answers
// GET /health with the rooms and clients.
//
// With Redis, instances share the quick-race queue and the room directory. A
// room lives on one instance, its home, which runs the race and replays its
// claims; a racer connected elsewhere reaches it through its own instance,
// which relays the racer's messages to the home's channel and the home's
// answers back (the racer is a stand-in id on the home).
class RaceServer final : private LobbyOutbox {
 public:
  RaceServer(boost::asio::io_context& io, ServerSettings settings, std::ostream& log);
  ~RaceServer() override;

  unsigned short port() const { return port_; }
  std::size_t clients() const { return connections_.size(); }
  std::size_t rooms() const { return lobby_.rooms(); }
  std::string health() const;

  // From the connections, on the loop.
  bool admit() const { return connections_.size() < settings_.clients; }
  void attach(const std::shared_ptr<ClientConnection>& c);
  void received(std::uint64_t client, const std::string& text);
  void detach(std::uint64_t client);
  int messagesPerSecond() const { return settings_.messagesPerSecond; }
  std::size_t queuedMessages() const { return settings_.queuedMessages; }
  std::uint64_t nextClientId() { return nextClient_++; }
  static double now();

 private:
  void acceptNext();
  void tick();
  void send(ClientId to, const race::ServerMessage& message) override;
  void refuse(ClientId who, const std::string& reason) override;
  void verify(VerifyJob job) override;
  void raceOver(const std::string& line) override;
  void codeFreed(const std::string& code) override;

  std::string newRoomCode();
  bool sharedQueue(ClientId client, const race::ClientMessage& message, const std::string& text);
  void stopWaiting(ClientId client);
  void unroute(ClientId client);
  void heard(const std::string& message);
  enum class Toward { home, racer };
  void relay(Toward way, const std::string& instance, ClientId racer, const char* field, nlohmann::json value);
  ClientId standIn(const std::string& instance, ClientId client);
  void forgetStandIn(const std::string& instance, ClientId client);

  boost::asio::io_context& io_;
  ServerSettings settings_;
  std::ostream& log_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer ticker_;
  unsigned short port_ = 0;
  RaceLobby lobby_;
  std::unordered_map<std::uint64_t, std::weak_ptr<ClientConnection>> connections_;
  std::uint64_t nextClient_ = 1;
  std::size_t races_ = 0;
  std::unique_ptr<RedisLink> redis_;
  std::unordered_map<ClientId, std::string> waitingEntry_;  // this instance's racers in the shared queue
  std::unordered_map<ClientId, std::string> homeOf_;        // racers whose room lives on another instance
  std::unordered_map<std::string, ClientId> standIns_;      // "instance|client" of a racer elsewhere
  std::unordered_map<ClientId, std::pair<std::string, ClientId>> standInFor_;
  ClientId nextStandIn_ = ClientId(1) << 63;
  std::unique_ptr<VerifyQueue> verifier_;  // last, so its thread stops before the rest goes
};
