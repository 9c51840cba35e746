#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/input/input_event_json.h"

// The messages a race client and the race server exchange: one JSON object
// per WebSocket text frame. Parsing checks every field against its range, so
// whatever arrives from the other side of a connection is either a whole,
// sane message or a ProtocolError naming what is wrong.
namespace race {

inline constexpr std::size_t maxMessageBytes = 64 * 1024;
inline constexpr int maxDepth = 8;             // object and array nesting
inline constexpr long long maxFrame = 1000000;  // over four hours at 60 frames a second
inline constexpr int maxLevel = 20;
inline constexpr std::size_t roomCodeLength = 6;
// Room codes leave out the letters and digits that read alike (0 O, 1 I L).
inline constexpr std::string_view roomAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t maxCommandBytes = 256;

class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Outcome { cleared, fell };
enum class Result { won, lost, draw, none };
std::string_view outcomeName(Outcome o);
std::string_view resultName(Result r);

// What a racer sees of a fight, sent about ten times a second.
struct Figures {
  double health = 0;
  int hits = 0;
  int enemiesLeft = 0;
  bool operator==(const Figures&) const = default;
};

// An input event as it reached the game, or a script command that acts on
// the game without input ("press OnPauseClick"), as the recording keeps them.
using RaceEvent = eng::PlayedEvent;

namespace client {
struct Queue {
  int unlocked = 1;
};
struct Create {
  int unlocked = 1;
};
struct Join {
  std::string room;
  int unlocked = 1;
};
struct Leave {};
// The racer's start as a recording header ({"start": {...}, "store": [...]}),
// checked here only for its shape; the server reads it as a recording.
struct Ready {
  nlohmann::json start;
};
struct Input {
  long long frame = 0;
  RaceEvent event;
};
struct Status {
  long long frame = 0;
  Figures figures;
};
struct Finish {
  long long frame = 0;
  Outcome outcome = Outcome::cleared;
  int hits = 0;
  int enemiesLeft = 0;
};
}  // namespace client

using ClientMessage = std::variant<client::Queue, client::Create, client::Join, client::Leave, client::Ready,
                                   client::Input, client::Status, client::Finish>;

namespace server {
struct Queued {};
struct Room {
  std::string room;
};
struct Matched {
  std::string room;
  int level = 1;
  std::uint64_t seed = 0;
  double dt = 1.0 / 60;
};
struct Go {};
struct Rival {
  Figures figures;
  bool connected = true;
};
struct RivalLeft {};
struct RaceResult {
  Result result = Result::none;
  bool verified = false;
  std::string reason;
};
struct Error {
  std::string message;
};
}  // namespace server

using ServerMessage = std::variant<server::Queued, server::Room, server::Matched, server::Go, server::Rival,
                                   server::RivalLeft, server::RaceResult, server::Error>;

// Both throw ProtocolError for text over maxMessageBytes, JSON that does not
// parse or nests deeper than maxDepth, an unknown "type", or a field that is
// missing, of the wrong kind or out of its range.
ClientMessage parseClientMessage(std::string_view text);
ServerMessage parseServerMessage(std::string_view text);

std::string writeMessage(const ClientMessage& message);
std::string writeMessage(const ServerMessage& message);

// A room code as typed: upper-cased; empty when it is not one.
std::string normalRoomCode(std::string_view typed);

}  // namespace race
