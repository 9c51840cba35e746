#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "race/race_protocol.h"
#include "race/race_referee.h"
#include "server/race_verifier.h"

using ClientId = std::uint64_t;

// Where the lobby's decisions go: messages to clients, connections to close,
// fights to replay and one line for each race that ends.
class LobbyOutbox {
 public:
  virtual ~LobbyOutbox() = default;
  virtual void send(ClientId to, const race::ServerMessage& message) = 0;
  // Sends {"type":"error"} with the reason, then closes that connection.
  virtual void refuse(ClientId who, const std::string& reason) = 0;
  virtual void verify(VerifyJob job) = 0;
  virtual void raceOver(const std::string& line) = 0;
  // A room's code is no longer anyone's way in: matched, or the room is gone.
  virtual void codeFreed(const std::string&) {}
};

struct LobbyLimits {
  std::size_t rooms = 4096;
  std::size_t eventsPerRacer = 200000;
  double silence = 5.0;        // seconds without a word from a racer who is gone
  double readyPatience = 30.0;  // seconds from the match to both racers' start
  // A finish may claim at most this much more fight than the wall clock has run since go.
  double clockSlack = 2.0;
};

// The queue, the rooms and the races of one server, driven by the messages
// clients send, their disconnects and the passing of time (seconds of a
// steady clock). It holds no connections: what it decides goes to the outbox.
class RaceLobby {
 public:
  RaceLobby(LobbyOutbox& outbox, LobbyLimits limits, std::function<std::string()> roomCode,
            std::function<std::uint64_t()> seed);

  void received(ClientId from, const race::ClientMessage& message, double now);
  // Two racers from a queue kept elsewhere (shared between instances) race each other.
  void pair(ClientId first, int firstUnlocked, ClientId second, int secondUnlocked, double now);
  void disconnected(ClientId who, double now);
  // Racers gone silent, rooms whose racers never got ready.
  void tick(double now);
  void verified(const VerifyJob& job, const VerifyOutcome& outcome);

  std::size_t rooms() const { return rooms_.size(); }
  std::size_t waiting() const { return waiting_ ? 1 : 0; }

 private:
  struct Racer {
    ClientId client = 0;  // 0 once disconnected
    int unlocked = 1;
    bool ready = false;
    nlohmann::json start;
    std::vector<Recording::Event> events;
    double heard = 0;
    bool claimed = false;  // its finish came
    bool told = false;     // its result went out
    race::RacerEnd end;
    bool done() const { return claimed || end.how == race::RacerEnd::How::gone; }
  };
  struct Room {
    std::uint64_t id = 0;
    std::string code;
    RaceTerms terms;
    Racer racers[2];
    int count = 0;
    double matchedAt = 0, goAt = 0;
    bool going = false, decided = false;
  };
  struct Waiting {
    ClientId client;
    int unlocked;
  };

  void queue(ClientId c, int unlocked);
  void create(ClientId c, int unlocked);
  void join(ClientId c, const race::client::Join& m);
  void ready(Room& room, int i, const race::client::Ready& m);
  void input(Room& room, int i, const race::client::Input& m);
  void status(Room& room, int i, const race::client::Status& m);
  void finish(Room& room, int i, const race::client::Finish& m);

  Room* openRoom(ClientId first, int unlocked);
  void match(Room& room);
  void leave(ClientId c);
  void gone(Room& room, int i);
  void decide(Room& room);
  void tell(Room& room, int i, race::Result result, bool verified, const std::string& reason);
  void closeIfOver(Room& room);
  void freeCode(const Room& room);
  Room* roomOf(ClientId c, int& index);

  LobbyOutbox& out_;
  LobbyLimits limits_;
  std::function<std::string()> roomCode_;
  std::function<std::uint64_t()> seed_;
  std::optional<Waiting> waiting_;
  std::map<std::uint64_t, Room> rooms_;
  std::unordered_map<std::string, std::uint64_t> codes_;
  std::unordered_map<ClientId, std::uint64_t> roomOfClient_;
  std::uint64_t nextRoom_ = 1;
  double now_ = 0;
};
