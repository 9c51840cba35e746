/*
 * Runs one racer's side of an online race over a WebSocket, moving through idle, queued, matched,
 * racing and finished. Asking for a race opens a new socket and sends the request; poll then reads
 * the replies, which drive the phase changes. Once matched, the game calls ready, waits for
 * takeGo, and sends status and input until finish. poll also sets now_, the clock behind both the
 * rival's silence and the wait for a result, so it has to be called regularly, even after the
 * fight is over.
 */
#include "race/race_client.h"

#include <algorithm>
#include <type_traits>
#include <utility>

RaceClient* RaceClient::_instance = nullptr;

namespace {

using Json = nlohmann::json;
namespace client = race::client;
namespace server = race::server;

// The server's own words are shown to the player; a line is enough.
constexpr std::size_t longestProblem = 160;

// A count of 0 is sent as 1, and one above the highest race level as that level.
int unlockedRange(int unlocked) { return std::clamp(unlocked, 1, race::maxLevel); }

}  // namespace

const char* racePhaseName(RaceClient::Phase phase) {
  switch (phase) {
    case RaceClient::Phase::idle: return "idle";
    case RaceClient::Phase::queued: return "queued";
    case RaceClient::Phase::matched: return "matched";
    case RaceClient::Phase::racing: return "racing";
    case RaceClient::Phase::finished: return "finished";
  }
  return "idle";
}

RaceClient::RaceClient(eng::WebSocketOpener opener, std::string serverUrl)
    : opener_(std::move(opener)), url_(std::move(serverUrl)) {
  // The first client alive becomes the shared instance; a later one neither replaces it nor clears
  // it when destroyed.
  if (!_instance) _instance = this;
}

RaceClient::~RaceClient() {
  if (socket_) socket_->close();
  if (_instance == this) _instance = nullptr;
}

void RaceClient::quickRace(int unlocked) { open(client::Queue{unlockedRange(unlocked)}); }

void RaceClient::createRoom(int unlocked) { open(client::Create{unlockedRange(unlocked)}); }

void RaceClient::joinRoom(const std::string& code, int unlocked) {
  const std::string room = race::normalRoomCode(code);
  if (room.empty()) {
    leave();
    // Set after leave(), whose reset would wipe the text. A bad code therefore still ends the race
    // in progress.
    problem_ = "A room code is " + std::to_string(race::roomCodeLength) + " letters and digits";
    return;
  }
  open(client::Join{room, unlockedRange(unlocked)});
}

void RaceClient::leave() {
  if (socket_ && socket_->state() != eng::WebSocket::State::closed) {
    // The goodbye has to go out before the close, and a socket already closed gets neither.
    send(client::Leave{});
    socket_->close();
  }
  reset();
}

// Clears what belongs to one race. raceNumber_ is kept, so it goes on counting across races.
void RaceClient::reset() {
  socket_.reset();
  phase_ = Phase::idle;
  result_ = Result::none;
  verified_ = false;
  room_.clear();
  level_ = 0;
  seed_ = 0;
  dt_ = 0.0f;
  rival_ = {};
  readySent_ = goTaken_ = finishSent_ = rivalLeft_ = connectionLost_ = resultIn_ = false;
  problem_.clear();
}

void RaceClient::open(const race::ClientMessage& request) {
  leave();
  // Counted before the socket is tried, so an attempt that fails to open also gets its own number.
  ++raceNumber_;
  socket_ = opener_ ? opener_(url_) : nullptr;
  if (!socket_) {
    problem_ = "This build cannot reach a race server";
    return;
  }
  phase_ = Phase::queued;
  send(request);
}

void RaceClient::send(const race::ClientMessage& message) {
  if (socket_) socket_->send(race::writeMessage(message));
}

void RaceClient::poll(double wallNow) {
  now_ = wallNow;
  if (!socket_) return;
  // Messages are handled before the closed check, so a result that arrived just ahead of the close
  // still counts and is not taken for a lost connection.
  for (const std::string& m : socket_->poll()) handle(m);
  if (socket_ && socket_->state() == eng::WebSocket::State::closed) lost();
  // Silence is measured from the last rival message or, before one arrives, from the go. Clearing
  // `connected` keeps this from firing again until a message reports the rival as connected.
  if (phase_ == Phase::racing && rival_.connected && now_ - rivalHeardAt_ >= rivalSilence) {
    rival_.connected = false;
    rivalLeft_ = true;
  }
}

// A message the server should not have sent, or one out of turn, is passed
// over: the game goes on.
void RaceClient::handle(const std::string& text) {
  race::ServerMessage message;
  try {
    message = race::parseServerMessage(text);
  } catch (const race::ProtocolError&) {
    return;
  }
  // The remaining message types go to a heard overload, so a new type in the protocol fails to
  // compile until it is given one or a branch here.
  std::visit(
      [this](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, server::Go>) {
          // A go counts only after this side has sent ready, so a fight cannot start before its
          // start data is out.
          if (phase_ != Phase::matched || !readySent_) return;
          phase_ = Phase::racing;
          // Restarting the clock keeps the wait between match and go from counting as the rival's
          // silence.
          rivalHeardAt_ = now_;
        } else if constexpr (std::is_same_v<T, server::RivalLeft>) {
          if (phase_ == Phase::idle) return;
          rival_.connected = false;
          rivalLeft_ = true;
        } else if constexpr (std::is_same_v<T, server::Error>) {
          // The phase stays as it is; if the server then closes, lost() keeps this text in place
          // of its own.
          problem_ = m.message.substr(0, longestProblem);
        } else if constexpr (!std::is_same_v<T, server::Queued>) {
          heard(m);
        }
      },
      message);
}

void RaceClient::heard(const server::Room& m) {
  // Besides giving the code to show, a filled room_ tells lost() that the server did answer.
  if (phase_ == Phase::queued) room_ = m.room;
}

void RaceClient::heard(const server::Matched& m) {
  // A second match message finds the phase already matched and cannot change level or seed under a
  // prepared fight.
  if (phase_ != Phase::queued) return;
  room_ = m.room;
  level_ = m.level;
  seed_ = m.seed;
  dt_ = static_cast<float>(m.dt);
  phase_ = Phase::matched;
  rival_.connected = true;
  rivalHeardAt_ = now_;
}

void RaceClient::heard(const server::Rival& m) {
  // Figures are still taken once finished, because the rival may fight on after this racer is
  // done.
  if (phase_ != Phase::racing && phase_ != Phase::finished) return;
  rival_.figures = m.figures;
  rival_.connected = m.connected;
  if (!m.connected) rivalLeft_ = true;
  rivalHeardAt_ = now_;
}

void RaceClient::heard(const server::RaceResult& m) {
  // The first result stands and later ones are ignored. It may arrive while this racer is still
  // fighting, and then ends the race.
  if ((phase_ != Phase::racing && phase_ != Phase::finished) || resultIn_) return;
  result_ = m.result;
  verified_ = m.verified;
  phase_ = Phase::finished;
  resultIn_ = true;
}

// A server gone before the result leaves this racer's fight as a normal one.
void RaceClient::lost() {
  socket_.reset();
  // With the result already in, no branch applies, and the server's normal close changes nothing
  // the player sees.
  if (phase_ == Phase::racing || (phase_ == Phase::finished && !resultIn_)) {
    phase_ = Phase::finished;
    result_ = Result::none;
    connectionLost_ = true;
  } else if (phase_ == Phase::queued || phase_ == Phase::matched) {
    // Tells a dropped connection from a server that gave no sign of life: queued with no room ends
    // in "No race server answers", matched in "Connection lost".
    const bool heard = phase_ == Phase::matched || !room_.empty();
    phase_ = Phase::idle;
    connectionLost_ = heard;
    if (problem_.empty() && !heard) problem_ = "No race server answers at " + url_;
  }
  if (problem_.empty() && connectionLost_) problem_ = "Connection lost";
}

void RaceClient::ready(const Json& start) {
  // One ready per match; a repeated call sends nothing.
  if (phase_ != Phase::matched || readySent_) return;
  send(client::Ready{start});
  readySent_ = true;
}

// Gives true once per race, so a caller asking every frame starts the fight a single time.
bool RaceClient::takeGo() {
  if (!started() || goTaken_) return false;
  goTaken_ = true;
  return true;
}

void RaceClient::sendStatus(long long frame, const race::Figures& figures) {
  if (fighting()) send(client::Status{frame, figures});
}

void RaceClient::sendInput(long long frame, const race::RaceEvent& event) {
  if (fighting()) send(client::Input{frame, event});
}

void RaceClient::finish(long long frame, bool cleared, int hits, int enemiesLeft) {
  if (!fighting()) return;
  send(client::Finish{frame, cleared ? race::Outcome::cleared : race::Outcome::fell, hits, enemiesLeft});
  // The phase does not change here; it becomes finished when the result arrives or the connection
  // is lost.
  finishSent_ = true;
  finishedAt_ = now_;
}

bool RaceClient::settled() const {
  // The wait ends with a result, without a socket, or after resultPatience has passed since
  // finish. An idle client therefore counts as settled.
  return resultIn_ || !socket_ || (finishSent_ && now_ - finishedAt_ >= resultPatience);
}

nlohmann::json RaceClient::stateJson() const {
  // Until the rival's first report its figures are null, which keeps "unknown" apart from a real
  // 0.
  const std::optional<race::Figures>& f = rival_.figures;
  const Json rival = {{"health", f ? Json(f->health) : Json()},
                      {"hits", f ? Json(f->hits) : Json()},
                      {"enemiesLeft", f ? Json(f->enemiesLeft) : Json()},
                      {"connected", rival_.connected}};
  return {{"phase", racePhaseName(phase_)},
          {"room", room_},
          {"level", level_ ? Json(level_) : Json()},
          {"seed", seed_},
          {"rival", rival},
          {"result", std::string(race::resultName(result_))},
          {"verified", verified_}};
}
