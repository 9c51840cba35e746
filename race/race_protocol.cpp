/*
 * Turns race messages into JSON text and back, for both directions of the connection. Parsing goes
 * in stages: parseObject bounds size and nesting and yields an object, readClient or readServer
 * picks the message by its "type", and Fields or EventFields checks the values as they are read.
 * The first problem throws ProtocolError, so a caller gets a complete message or none. Writing
 * runs a visitor over the variant and dumps the object it builds; ranges are checked only when
 * parsing. Field names must agree between each reader and its writer.
 */
#include "race/race_protocol.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/input/input_event_json.h"

namespace race {

namespace {

using Json = nlohmann::json;
using Kind = eng::InputEvent::Kind;

// A million fits in an int, so count() can narrow its checked long long without loss.
constexpr int maxCount = 1000000;         // hits, enemies
constexpr double maxHealth = 1000000.0;
constexpr double maxCoordinate = 1000000.0;  // pixels
constexpr int maxScreenSide = 16384;

// Indexed by enum value when writing and searched when reading, so both lists must keep the order
// of Outcome and Result: "lost" is at index 1, the value of Result::lost.
const char* const outcomeNames[] = {"cleared", "fell"};
const char* const resultNames[] = {"won", "lost", "draw", "none"};

template <std::size_t N>
int indexOf(const char* const (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

[[noreturn]] void fail(const std::string& what) { throw ProtocolError(what); }

Json parseObject(std::string_view text) {
  if (text.size() > maxMessageBytes)
    fail("message of " + std::to_string(text.size()) + " bytes (at most " + std::to_string(maxMessageBytes) + ")");
  // Runs during the parse, so text that nests too deep is given up before the whole of it is
  // built. ProtocolError is not a Json::exception, so it passes the catch below with its own
  // wording. Returning true keeps the value.
  const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > maxDepth) fail("message nests deeper than " + std::to_string(maxDepth));
    return true;
  };
  Json j;
  try {
    j = Json::parse(text.begin(), text.end(), limitDepth);
  } catch (const Json::exception& e) {
    fail(std::string("not JSON: ") + e.what());
  }
  // Valid JSON such as 5 or [] stops here, because the lookups by name that follow need an object.
  if (!j.is_object()) fail("message is not a JSON object");
  return j;
}

// Reads the fields of one object, naming where it is and the field in every error.
class Fields {
 public:
  // Keeps a reference to the object, which must outlive this reader; the strings it returns are
  // copies.
  Fields(const Json& j, std::string where) : j_(j), where_(std::move(where)) {}

  // Needs race:: in front, since this member hides the free function of the same name.
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    race::fail(where_ + ", field \"" + field + "\": " + what);
  }
  const Json& field(const char* name) const {
    const auto it = j_.find(name);
    if (it == j_.end()) fail(name, "missing");
    return *it;
  }
  long long integer(const char* name, long long lo, long long hi) const {
    const Json& v = field(name);
    if (!v.is_number_integer()) fail(name, "not a whole number");
    // An unsigned value above hi is caught before the conversion to long long, which could turn it
    // negative. The cast of hi needs hi to be 0 or more. A value written as 3.0 has already
    // failed: it is stored as a float.
    const bool huge = v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(hi);
    const long long n = huge ? hi : v.get<long long>();
    if (huge || n < lo || n > hi) fail(name, "out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return n;
  }
  int count(const char* name) const { return static_cast<int>(integer(name, 0, maxCount)); }
  long long frame() const { return integer("frame", 0, maxFrame); }
  std::uint64_t unsignedInteger(const char* name) const {
    const Json& v = field(name);
    // The parser stores whole numbers of 0 or more as unsigned and negative ones as signed, so -1
    // fails here while the full 64-bit range passes. This is what lets a seed above the long long
    // range through.
    if (!v.is_number_unsigned()) fail(name, "not a whole number of 0 or more");
    return v.get<std::uint64_t>();
  }
  double number(const char* name, double lo, double hi) const {
    const Json& v = field(name);
    if (!v.is_number()) fail(name, "not a number");
    const double d = v.get<double>();
    // Asks whether the value is inside the range and negates that, so a NaN, which fails both
    // comparisons, would be refused too.
    if (!(d >= lo && d <= hi)) fail(name, "out of range");
    return d;
  }
  bool flag(const char* name) const {
    const Json& v = field(name);
    if (!v.is_boolean()) fail(name, "not true or false");
    return v.get<bool>();
  }
  std::string text(const char* name, std::size_t most) const {
    const Json& v = field(name);
    if (!v.is_string()) fail(name, "not a string");
    // Borrows the string so that its length is checked before anything is copied. The length is in
    // bytes, not characters.
    const std::string& s = v.get_ref<const std::string&>();
    if (s.size() > most) fail(name, "longer than " + std::to_string(most) + " bytes");
    return s;
  }
  template <std::size_t N>
  int choice(const char* name, const char* const (&names)[N]) const {
    const int i = indexOf(names, text(name, 32));
    if (i < 0) fail(name, "not one of the known values");
    return i;
  }
  int unlocked() const { return static_cast<int>(integer("unlocked", 1, maxLevel)); }
  std::string room() const {
    // Either case is accepted and upper case handed on: "abc234" becomes "ABC234". A code that is
    // too short passes the length limit but comes back empty, and fails on the next line.
    std::string code = normalRoomCode(text("room", roomCodeLength));
    if (code.empty()) fail("room", "not a room code");
    return code;
  }
  Figures figures() const { return {number("health", 0, maxHealth), count("hits"), count("enemiesLeft")}; }

 private:
  const Json& j_;
  std::string where_;
};

// An event as the recording keeps it: [FRAME, KIND, ...], the frame being
// the message's own.
class EventFields {
 public:
  EventFields(const Json& j, long long frame) : j_(j) {
    if (!j.is_array() || j.size() < 3 || j.size() > 5) fail("not [FRAME, KIND, ...]");
    // The message's frame is already within 0..maxFrame, so an unsigned value that turns negative
    // in the conversion cannot match it.
    if (!j[0].is_number_integer() || j[0].get<long long>() != frame) fail("its frame is not the message's");
  }
  [[noreturn]] void fail(const std::string& what) const { race::fail("\"input\" message, field \"event\": " + what); }
  // Indexing a const JSON array past its end is undefined, so the size must be settled before the
  // later fields are read. The constructor's minimum of 3 covers fields 1 and 2.
  void wantSize(std::size_t n) const {
    if (j_.size() != n) fail("has " + std::to_string(j_.size()) + " fields, not " + std::to_string(n));
  }
  std::string text(std::size_t i, std::size_t most) const {
    if (!j_[i].is_string()) fail("field " + std::to_string(i) + " is not a string");
    const std::string& s = j_[i].get_ref<const std::string&>();
    if (s.size() > most) fail("field " + std::to_string(i) + " is longer than " + std::to_string(most) + " bytes");
    return s;
  }
  long long integer(std::size_t i, long long lo, long long hi) const {
    const Json& v = j_[i];
    // The unsigned test must come first: 18446744073709551615 would convert to -1, which is a
    // valid finger number, and slip through.
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(hi)) ||
        v.get<long long>() < lo || v.get<long long>() > hi)
      fail("field " + std::to_string(i) + " is not a whole number in " + std::to_string(lo) + ".." + std::to_string(hi));
    return v.get<long long>();
  }
  float coordinate(std::size_t i) const {
    const Json& v = j_[i];
    if (!v.is_number() || !(std::abs(v.get<double>()) <= maxCoordinate))
      fail("field " + std::to_string(i) + " is not a position on the screen");
    return v.get<float>();
  }

 private:
  const Json& j_;
};

RaceEvent readEvent(const Json& j, long long frame) {
  const EventFields f(j, frame);
  const std::string kind = f.text(1, 16);
  // A script command is handled before the kind lookup, and is returned as the string alternative
  // of RaceEvent.
  if (kind == "command") {
    f.wantSize(3);
    return f.text(2, maxCommandBytes);
  }
  const std::optional<Kind> k = eng::inputKindNamed(kind);
  if (!k) f.fail("unknown kind \"" + kind + "\"");
  eng::InputEvent in;
  in.kind = *k;
  // The expected size depends on the kind, so this waits until the kind is known, and comes before
  // fields 3 and 4 are touched.
  f.wantSize(eng::playedEventFields(in.kind));
  // Held as long long so that -anyInt - 1, the lowest int, is worked out without overflow.
  constexpr long long anyInt = std::numeric_limits<int>::max();
  switch (in.kind) {
    case Kind::down:
    case Kind::move:
    case Kind::up:
      in.finger = static_cast<int>(f.integer(2, -anyInt - 1, anyInt));
      in.position = {f.coordinate(3), f.coordinate(4)};
      break;
    case Kind::cancel:
      in.finger = static_cast<int>(f.integer(2, -anyInt - 1, anyInt));
      break;
    case Kind::key: {
      const std::optional<eng::Key> key = eng::keyNamed(f.text(2, 16));
      if (!key) f.fail("unknown key");
      in.key = *key;
      break;
    }
    case Kind::screenSize:
      in.size = {static_cast<int>(f.integer(2, 1, maxScreenSide)), static_cast<int>(f.integer(3, 1, maxScreenSide))};
      break;
  }
  return in;
}

Json figuresJson(const Figures& f) { return {{"health", f.health}, {"hits", f.hits}, {"enemiesLeft", f.enemiesLeft}}; }

// Writes one line with no indentation. Bytes that are not valid UTF-8 become the replacement
// character; the default handler would throw instead.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The message's "type", which says what fields follow.
std::string typeOf(const Json& j) {
  const auto it = j.find("type");
  if (it == j.end() || !it->is_string()) fail("message has no \"type\"");
  return it->get<std::string>();
}

ClientMessage readClient(const Json& j) {
  using namespace client;
  const std::string type = typeOf(j);
  // The type comes from the sender and can be almost as long as the message, so error texts quote
  // at most 32 bytes of it. Fields that a message does not use are ignored.
  const Fields f(j, "\"" + type.substr(0, 32) + "\" message");
  if (type == "queue") return Queue{f.unlocked()};
  if (type == "create") return Create{f.unlocked()};
  if (type == "join") return Join{f.room(), f.unlocked()};
  if (type == "leave") return Leave{};
  if (type == "ready") {
    const Json& start = f.field("start");
    if (!start.is_object()) f.fail("start", "not an object");
    return Ready{start};
  }
  if (type == "input") {
    // Read first because the event repeats the frame and is checked against it.
    const long long frame = f.frame();
    return Input{frame, readEvent(f.field("event"), frame)};
  }
  if (type == "status") return Status{f.frame(), f.figures()};
  if (type == "finish")
    return Finish{f.frame(), static_cast<Outcome>(f.choice("outcome", outcomeNames)), f.count("hits"), f.count("enemiesLeft")};
  fail("unknown message type \"" + type.substr(0, 32) + "\"");
}

ServerMessage readServer(const Json& j) {
  using namespace server;
  const std::string type = typeOf(j);
  const Fields f(j, "\"" + type.substr(0, 32) + "\" message");
  if (type == "queued") return Queued{};
  if (type == "room") return Room{f.room()};
  // The lower bound on dt keeps a zero or negative time step out of the fight.
  if (type == "matched")
    return Matched{f.room(), static_cast<int>(f.integer("level", 1, maxLevel)), f.unsignedInteger("seed"),
                   f.number("dt", 1e-6, 1.0)};
  if (type == "go") return Go{};
  if (type == "rival") return Rival{f.figures(), f.flag("connected")};
  if (type == "rivalLeft") return RivalLeft{};
  // The whole text was held to maxMessageBytes, so the limit on the reason adds no tighter one.
  if (type == "result")
    return RaceResult{static_cast<Result>(f.choice("result", resultNames)), f.flag("verified"),
                      f.text("reason", maxMessageBytes)};
  if (type == "error") return Error{f.text("message", maxMessageBytes)};
  fail("unknown message type \"" + type.substr(0, 32) + "\"");
}

// Has an overload for each alternative of ClientMessage; std::visit does not compile if one is
// missing. A braced list of pairs that start with a string becomes a JSON object, even with a
// single pair.
struct ClientWriter {
  Json operator()(const client::Queue& m) const { return {{"type", "queue"}, {"unlocked", m.unlocked}}; }
  Json operator()(const client::Create& m) const { return {{"type", "create"}, {"unlocked", m.unlocked}}; }
  Json operator()(const client::Join& m) const { return {{"type", "join"}, {"room", m.room}, {"unlocked", m.unlocked}}; }
  Json operator()(const client::Leave&) const { return {{"type", "leave"}}; }
  Json operator()(const client::Ready& m) const { return {{"type", "ready"}, {"start", m.start}}; }
  Json operator()(const client::Input& m) const {
    return {{"type", "input"}, {"frame", m.frame}, {"event", eng::playedEventJson(m.frame, m.event)}};
  }
  Json operator()(const client::Status& m) const {
    // The figures lie flat beside "type" and "frame", not in an object of their own, because
    // Fields::figures looks for them there.
    Json j = figuresJson(m.figures);
    j["type"] = "status";
    j["frame"] = m.frame;
    return j;
  }
  Json operator()(const client::Finish& m) const {
    return {{"type", "finish"}, {"frame", m.frame}, {"outcome", outcomeName(m.outcome)}, {"hits", m.hits},
            {"enemiesLeft", m.enemiesLeft}};
  }
};

struct ServerWriter {
  Json operator()(const server::Queued&) const { return {{"type", "queued"}}; }
  Json operator()(const server::Room& m) const { return {{"type", "room"}, {"room", m.room}}; }
  Json operator()(const server::Matched& m) const {
    return {{"type", "matched"}, {"room", m.room}, {"level", m.level}, {"seed", m.seed}, {"dt", m.dt}};
  }
  Json operator()(const server::Go&) const { return {{"type", "go"}}; }
  Json operator()(const server::Rival& m) const {
    Json j = figuresJson(m.figures);
    j["type"] = "rival";
    j["connected"] = m.connected;
    return j;
  }
  Json operator()(const server::RivalLeft&) const { return {{"type", "rivalLeft"}}; }
  Json operator()(const server::RaceResult& m) const {
    return {{"type", "result"}, {"result", resultName(m.result)}, {"verified", m.verified}, {"reason", m.reason}};
  }
  Json operator()(const server::Error& m) const { return {{"type", "error"}, {"message", m.message}}; }
};

}  // namespace

std::string_view outcomeName(Outcome o) { return outcomeNames[static_cast<int>(o)]; }
std::string_view resultName(Result r) { return resultNames[static_cast<int>(r)]; }

// Changes case by ASCII arithmetic, so the locale has no say. Nothing is trimmed or corrected:
// "ABC0DE" gives an empty string, as 0 is not in the alphabet.
std::string normalRoomCode(std::string_view typed) {
  if (typed.size() != roomCodeLength) return {};
  std::string code;
  for (char c : typed) {
    const char up = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (roomAlphabet.find(up) == std::string_view::npos) return {};
    code += up;
  }
  return code;
}

ClientMessage parseClientMessage(std::string_view text) { return readClient(parseObject(text)); }
ServerMessage parseServerMessage(std::string_view text) { return readServer(parseObject(text)); }

std::string writeMessage(const ClientMessage& message) { return dump(std::visit(ClientWriter{}, message)); }
std::string writeMessage(const ServerMessage& message) { return dump(std::visit(ServerWriter{}, message)); }

}  // namespace race
