#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/web_socket.h"
#include "race/race_protocol.h"

// This player's side of a race against another player through the race
// server: it asks for a rival (the queue or a friend's room), hears the
// match, says when it is ready, relays the fight (status about ten times a
// second, every input event, the finish) and hears the rival and the result.
// The server decides who won; the client only reports what it is told.
// It lives for the whole run of the game, across scenes and fights, and
// never waits: the frame polls it with the wall clock.
class RaceClient {
 public:
  enum class Phase { idle, queued, matched, racing, finished };
  using Result = race::Result;

  // The other racer as the server last relayed it; no figures until the
  // first report.
  struct Rival {
    std::optional<race::Figures> figures;
    bool connected = false;
  };

  // The running game's race client, or none.
  static RaceClient* _instance;

  // A rival heard from for this long no more is taken as gone.
  static constexpr double rivalSilence = 5.0;
  // A won fight's coins wait this long at most for the server's result.
  static constexpr double resultPatience = 10.0;

  RaceClient(eng::WebSocketOpener opener, std::string serverUrl);
  ~RaceClient();
  RaceClient(const RaceClient&) = delete;
  RaceClient& operator=(const RaceClient&) = delete;

  // Each one ends a race under way and opens a connection of its own.
  // `unlocked` is the highest level opened on the stage (1..20).
  void quickRace(int unlocked);
  void createRoom(int unlocked);
  void joinRoom(const std::string& code, int unlocked);
  // Out of the queue or the room, or out of a race (the rival then wins).
  void leave();

  // Once a frame while online: what arrived, a lost server, a rival gone
  // silent. `wallNow` is seconds of a steady clock.
  void poll(double wallNow);
  // A connection is open: until one is, poll has nothing to do.
  bool online() const { return socket_ != nullptr; }

  // After the match: this racer's start (the recording's header).
  void ready(const nlohmann::json& start);
  // True once, when the server says go: the fight starts at once.
  bool takeGo();

  // While racing; `frame` counts fixed steps from go.
  void sendStatus(long long frame, const race::Figures& figures);
  void sendInput(long long frame, const race::RaceEvent& event);
  // Once, when this racer's fight ends.
  void finish(long long frame, bool cleared, int hits, int enemiesLeft);

  Phase phase() const { return phase_; }
  Result result() const { return result_; }
  bool verified() const { return verified_; }
  const std::string& room() const { return room_; }
  int level() const { return level_; }  // 1..20 once matched, else 0
  std::uint64_t seed() const { return seed_; }
  float dt() const { return dt_; }
  const Rival& rival() const { return rival_; }
  const std::string& serverUrl() const { return url_; }
  // Counts the races asked for, so a fight knows whether the race it began in is still the current one.
  int raceNumber() const { return raceNumber_; }
  // This racer's race fight is on: the server said go, and its finish is not sent yet.
  bool fighting() const { return started() && !finishSent_; }
  bool readySent() const { return readySent_; }
  bool finishSent() const { return finishSent_; }
  // The result is in, or will not come: the server is gone or too slow.
  bool settled() const;
  bool rivalLeft() const { return rivalLeft_; }
  bool connectionLost() const { return connectionLost_; }
  // What went wrong last (no server, the server's own message), in words.
  const std::string& problem() const { return problem_; }

  // The "race" object of the game's state.
  nlohmann::json stateJson() const;

 private:
  // The server said go: racing, or finished after racing.
  bool started() const { return phase_ == Phase::racing || phase_ == Phase::finished; }
  void open(const race::ClientMessage& request);
  void send(const race::ClientMessage& message);
  void handle(const std::string& text);
  void heard(const race::server::Room& m);
  void heard(const race::server::Matched& m);
  void heard(const race::server::Rival& m);
  void heard(const race::server::RaceResult& m);
  void lost();
  void reset();

  eng::WebSocketOpener opener_;
  std::string url_;
  std::unique_ptr<eng::WebSocket> socket_;
  Phase phase_ = Phase::idle;
  Result result_ = Result::none;
  bool verified_ = false;
  std::string room_;
  int level_ = 0;
  std::uint64_t seed_ = 0;
  float dt_ = 0.0f;
  Rival rival_;
  bool readySent_ = false;
  bool goTaken_ = false;
  bool finishSent_ = false;
  bool rivalLeft_ = false;
  bool connectionLost_ = false;
  bool resultIn_ = false;
  std::string problem_;
  int raceNumber_ = 0;
  double now_ = 0.0;
  double rivalHeardAt_ = 0.0;
  double finishedAt_ = 0.0;
};

const char* racePhaseName(RaceClient::Phase phase);
