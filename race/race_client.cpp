#include "race/race_client.h"

#include <algorithm>
#include <cctype>
#include <utility>

RaceClient* RaceClient::_instance = nullptr;

namespace {

using Json = nlohmann::json;

constexpr int highestLevel = 20;
constexpr int roomCodeLength = 6;
// The server's own words are shown to the player; a line is enough.
constexpr std::size_t longestProblem = 160;
// Relayed figures far past any fight are noise, not a rival.
constexpr int largestFigure = 1'000'000;

std::optional<int> figure(const Json& m, const char* name) {
  const auto f = m.find(name);
  if (f == m.end() || !f->is_number_integer()) return std::nullopt;
  const auto n = f->get<long long>();
  if (n < 0 || n > largestFigure) return std::nullopt;
  return static_cast<int>(n);
}

std::string text(const Json& m, const char* name) {
  const auto f = m.find(name);
  return f != m.end() && f->is_string() ? f->get<std::string>() : std::string();
}

bool isRoomCode(const std::string& code) {
  return code.size() == roomCodeLength &&
         std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

int unlockedRange(int unlocked) { return std::clamp(unlocked, 1, highestLevel); }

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

const char* raceResultName(RaceClient::Result result) {
  switch (result) {
    case RaceClient::Result::won: return "won";
    case RaceClient::Result::lost: return "lost";
    case RaceClient::Result::draw: return "draw";
    case RaceClient::Result::none: return "none";
  }
  return "none";
}

RaceClient::RaceClient(eng::WebSocketOpener opener, std::string serverUrl)
    : opener_(std::move(opener)), url_(std::move(serverUrl)) {
  if (!_instance) _instance = this;
}

RaceClient::~RaceClient() {
  if (socket_) socket_->close();
  if (_instance == this) _instance = nullptr;
}

void RaceClient::quickRace(int unlocked) { open({{"type", "queue"}, {"unlocked", unlockedRange(unlocked)}}); }

void RaceClient::createRoom(int unlocked) { open({{"type", "create"}, {"unlocked", unlockedRange(unlocked)}}); }

void RaceClient::joinRoom(const std::string& code, int unlocked) {
  if (!isRoomCode(code)) {
    reset();
    problem_ = "A room code has " + std::to_string(roomCodeLength) + " letters and digits";
    return;
  }
  open({{"type", "join"}, {"room", code}, {"unlocked", unlockedRange(unlocked)}});
}

void RaceClient::leave() {
  if (socket_ && socket_->state() != eng::WebSocket::State::closed) {
    send({{"type", "leave"}});
    socket_->close();
  }
  reset();
}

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
  readySent_ = go_ = goTaken_ = finishSent_ = rivalLeft_ = connectionLost_ = resultIn_ = false;
  problem_.clear();
}

void RaceClient::open(Json request) {
  leave();
  ++raceNumber_;
  socket_ = opener_ ? opener_(url_) : nullptr;
  if (!socket_) {
    problem_ = "This build cannot reach a race server";
    return;
  }
  phase_ = Phase::queued;
  send(request);
}

void RaceClient::send(const Json& message) {
  if (socket_) socket_->send(message.dump());
}

void RaceClient::poll(double wallNow) {
  now_ = wallNow;
  if (!socket_) return;
  for (const std::string& m : socket_->poll()) handle(m);
  if (socket_ && socket_->state() == eng::WebSocket::State::closed) lost();
  if (phase_ == Phase::racing && rival_.connected && now_ - rivalHeardAt_ >= rivalSilence) {
    rival_.connected = false;
    rivalLeft_ = true;
  }
}

// Messages that are not what the server sends are passed over: the game goes on.
void RaceClient::handle(const std::string& message) {
  const Json m = Json::parse(message, nullptr, false);
  if (!m.is_object()) return;
  const std::string type = text(m, "type");
  if (type == "queued" && phase_ == Phase::queued) return;
  if (type == "room" && phase_ == Phase::queued) {
    if (isRoomCode(text(m, "room"))) room_ = text(m, "room");
  } else if (type == "matched" && phase_ == Phase::queued) {
    const std::optional<int> level = figure(m, "level");
    const auto seed = m.find("seed");
    const auto dt = m.find("dt");
    if (!level || *level < 1 || *level > highestLevel || seed == m.end() || !seed->is_number_unsigned() ||
        dt == m.end() || !dt->is_number() || !(dt->get<double>() > 0.0 && dt->get<double>() <= 1.0))
      return;
    room_ = isRoomCode(text(m, "room")) ? text(m, "room") : room_;
    level_ = *level;
    seed_ = seed->get<std::uint64_t>();
    dt_ = dt->get<float>();
    phase_ = Phase::matched;
    rival_.connected = true;
    rivalHeardAt_ = now_;
  } else if (type == "go" && phase_ == Phase::matched && readySent_) {
    phase_ = Phase::racing;
    go_ = true;
    rivalHeardAt_ = now_;
  } else if (type == "rival" && (phase_ == Phase::racing || phase_ == Phase::finished)) {
    rival_.health = figure(m, "health").value_or(rival_.health.value_or(0));
    rival_.hits = figure(m, "hits").value_or(rival_.hits.value_or(0));
    rival_.enemiesLeft = figure(m, "enemiesLeft").value_or(rival_.enemiesLeft.value_or(0));
    const auto connected = m.find("connected");
    rival_.connected = connected == m.end() || !connected->is_boolean() || connected->get<bool>();
    if (!rival_.connected) rivalLeft_ = true;
    rivalHeardAt_ = now_;
  } else if (type == "rivalLeft" && phase_ != Phase::idle) {
    rival_.connected = false;
    rivalLeft_ = true;
  } else if (type == "result" && (phase_ == Phase::racing || phase_ == Phase::finished) && !resultIn_) {
    const std::string r = text(m, "result");
    result_ = r == "won" ? Result::won : r == "lost" ? Result::lost : r == "draw" ? Result::draw : Result::none;
    const auto verified = m.find("verified");
    verified_ = verified != m.end() && verified->is_boolean() && verified->get<bool>();
    phase_ = Phase::finished;
    resultIn_ = true;
  } else if (type == "error") {
    problem_ = text(m, "message").substr(0, longestProblem);
  }
}

// A server gone before the result leaves this racer's fight as a normal one.
void RaceClient::lost() {
  socket_.reset();
  if (phase_ == Phase::racing || (phase_ == Phase::finished && !resultIn_)) {
    phase_ = Phase::finished;
    result_ = Result::none;
    connectionLost_ = true;
  } else if (phase_ == Phase::queued || phase_ == Phase::matched) {
    const bool heard = phase_ == Phase::matched || !room_.empty();
    phase_ = Phase::idle;
    connectionLost_ = heard;
    if (problem_.empty()) problem_ = heard ? "Connection lost" : "No race server answers at " + url_;
  }
  if (problem_.empty() && connectionLost_) problem_ = "Connection lost";
}

void RaceClient::ready(const Json& start) {
  if (phase_ != Phase::matched || readySent_) return;
  send({{"type", "ready"}, {"start", start}});
  readySent_ = true;
}

bool RaceClient::takeGo() {
  if (!go_ || goTaken_) return false;
  goTaken_ = true;
  return true;
}

void RaceClient::sendStatus(long long frame, int health, int hits, int enemiesLeft) {
  if (!fighting()) return;
  send({{"type", "status"}, {"frame", frame}, {"health", std::max(health, 0)}, {"hits", hits},
        {"enemiesLeft", enemiesLeft}});
}

void RaceClient::sendInput(long long frame, const Json& event) {
  if (fighting()) send({{"type", "input"}, {"frame", frame}, {"event", event}});
}

void RaceClient::finish(long long frame, bool cleared, int hits, int enemiesLeft) {
  if (!fighting()) return;
  send({{"type", "finish"}, {"frame", frame}, {"outcome", cleared ? "cleared" : "fell"}, {"hits", hits},
        {"enemiesLeft", enemiesLeft}});
  finishSent_ = true;
  finishedAt_ = now_;
}

bool RaceClient::settled() const {
  return resultIn_ || !socket_ || (finishSent_ && now_ - finishedAt_ >= resultPatience);
}

nlohmann::json RaceClient::stateJson() const {
  const auto orNull = [](const std::optional<int>& n) { return n ? Json(*n) : Json(); };
  Json rival = {{"health", orNull(rival_.health)},
                {"hits", orNull(rival_.hits)},
                {"enemiesLeft", orNull(rival_.enemiesLeft)},
                {"connected", rival_.connected}};
  return {{"phase", racePhaseName(phase_)},
          {"room", room_},
          {"level", level_ ? Json(level_) : Json()},
          {"seed", seed_},
          {"rival", rival},
          {"result", raceResultName(result_)},
          {"verified", verified_}};
}
