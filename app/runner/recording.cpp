#include "app/runner/recording.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Kind = eng::InputEvent::Kind;

// The file opens with this mark and format number; a build plays only its own
// format, since a recording is a frame-exact account of what the game saw.
const char* const mark = "Swipe Brawl recording";
constexpr int format = 1;

const char* const kindNames[] = {"down", "move", "up", "cancel", "key", "size"};
const char* const keyNames[] = {"escape", "r", "c"};

// A checksum over everything but itself, so that a damaged byte anywhere is
// found before a frame is played.
std::string checksum(const Json& body) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : body.dump(-1, ' ', false, Json::error_handler_t::replace)) h = (h ^ c) * 1099511628211ull;
  std::ostringstream out;
  out << std::hex << h;
  return out.str();
}

class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path) {}

  [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(path_ + ": " + what); }
  const Json& field(const Json& object, const char* name) const {
    if (!object.is_object() || !object.contains(name)) fail("the recording has no \"" + std::string(name) + "\"");
    return object[name];
  }
  template <class T>
  T as(const Json& value, const std::string& where) const {
    try {
      return value.get<T>();
    } catch (const nlohmann::json::exception&) {
      fail("damaged recording: " + where + " is not what it should be");
    }
  }
  template <class T>
  T get(const Json& object, const char* name) const {
    return as<T>(field(object, name), "\"" + std::string(name) + "\"");
  }

 private:
  const std::string& path_;
};

Json startJson(const RunOptions& s) {
  Json j;
  j["seed"] = s.seed;
  j["dt"] = s.dt;
  j["size"] = {s.width, s.height};
  j["scene"] = s.scene;
  j["level"] = s.level ? Json(*s.level) : Json();
  j["prefInts"] = s.prefInts;
  j["prefStrings"] = s.prefStrings;
  j["today"] = s.today ? s.today->iso() : "";
  j["autoplay"] = s.autoplay;
  return j;
}

RunOptions readStart(const Json& j, const Reader& r) {
  RunOptions s;
  s.seed = r.get<std::uint64_t>(j, "seed");
  s.dt = r.get<float>(j, "dt");
  const auto size = r.get<std::pair<int, int>>(j, "size");
  s.width = size.first;
  s.height = size.second;
  s.scene = r.get<std::string>(j, "scene");
  if (!r.field(j, "level").is_null()) s.level = r.get<int>(j, "level");
  s.prefInts = r.get<std::vector<std::pair<std::string, int>>>(j, "prefInts");
  s.prefStrings = r.get<std::vector<std::pair<std::string, std::string>>>(j, "prefStrings");
  const std::string today = r.get<std::string>(j, "today");
  if (!today.empty()) {
    s.today = eng::Date::fromIso(today);
    if (!s.today) r.fail("damaged recording: \"today\" is not a date");
  }
  s.autoplay = r.get<bool>(j, "autoplay");
  if (!(s.dt > 0.0f) || s.width < 1 || s.height < 1) r.fail("damaged recording: its frame time or size is out of range");
  return s;
}

Json eventJson(const Recording::Event& e) {
  if (const auto* command = std::get_if<std::string>(&e.what)) return {e.frame, "command", *command};
  const eng::InputEvent& in = std::get<eng::InputEvent>(e.what);
  Json j = {e.frame, kindNames[static_cast<int>(in.kind)]};
  switch (in.kind) {
    case Kind::down:
    case Kind::move:
    case Kind::up: j.insert(j.end(), {in.finger, in.position.x, in.position.y}); break;
    case Kind::cancel: j.push_back(in.finger); break;
    case Kind::key: j.push_back(keyNames[static_cast<int>(in.key)]); break;
    case Kind::screenSize: j.insert(j.end(), {in.size.x, in.size.y}); break;
  }
  return j;
}

template <std::size_t N>
int indexOf(const char* const (&names)[N], const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

Recording::Event readEvent(const Json& j, const Reader& r, std::size_t index) {
  const std::string where = "event " + std::to_string(index);
  if (!j.is_array() || j.size() < 3) r.fail("damaged recording: " + where + " is not [FRAME, KIND, ...]");
  Recording::Event e;
  e.frame = r.as<long long>(j[0], where);
  const std::string kind = r.as<std::string>(j[1], where);
  if (kind == "command") {
    e.what = r.as<std::string>(j[2], where);
    return e;
  }
  const int k = indexOf(kindNames, kind);
  if (k < 0) r.fail("damaged recording: " + where + " has an unknown kind \"" + kind + "\"");
  eng::InputEvent in;
  in.kind = static_cast<Kind>(k);
  const std::size_t want = in.kind == Kind::cancel || in.kind == Kind::key ? 3 : in.kind == Kind::screenSize ? 4 : 5;
  if (j.size() != want) r.fail("damaged recording: " + where + " has " + std::to_string(j.size()) + " fields");
  switch (in.kind) {
    case Kind::down:
    case Kind::move:
    case Kind::up:
      in.finger = r.as<int>(j[2], where);
      in.position = {r.as<float>(j[3], where), r.as<float>(j[4], where)};
      break;
    case Kind::cancel: in.finger = r.as<int>(j[2], where); break;
    case Kind::key: {
      const int key = indexOf(keyNames, r.as<std::string>(j[2], where));
      if (key < 0) r.fail("damaged recording: " + where + " has an unknown key");
      in.key = static_cast<eng::Key>(key);
      break;
    }
    case Kind::screenSize: in.size = {r.as<int>(j[2], where), r.as<int>(j[3], where)}; break;
  }
  e.what = in;
  return e;
}

Json parseWhole(const std::string& text, const Reader& r) {
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::string opening = std::string("{\"recording\":\"") + mark + "\"";
    if (text.compare(0, opening.size(), opening) != 0) r.fail("not a Swipe Brawl recording");
    if (e.byte >= text.size()) r.fail("the recording is cut short (" + std::to_string(text.size()) + " bytes)");
    r.fail("the recording is damaged at byte " + std::to_string(e.byte));
  }
}

}  // namespace

long long Recording::frames() const {
  long long n = 0;
  for (const auto& [count, dt] : steps) n += count;
  return n;
}

void Recording::addStep(float dt) {
  if (!steps.empty() && steps.back().second == dt) {
    ++steps.back().first;
    return;
  }
  steps.emplace_back(1, dt);
}

void Recording::save(const std::string& path) const {
  Json body;
  body["recording"] = mark;
  body["format"] = format;
  body["start"] = startJson(start);
  Json storeJson = Json::array();
  for (const eng::PrefEntry& e : store)
    std::visit([&](const auto& value) { storeJson.push_back({e.key, value}); }, e.value);
  body["store"] = storeJson;
  const long long played = frames();
  body["frames"] = played;
  body["steps"] = steps;
  Json eventsJson = Json::array();
  // Events after the last frame were never seen by the game.
  for (const Event& e : events)
    if (e.frame < played) eventsJson.push_back(eventJson(e));
  body["events"] = eventsJson;
  body["checksum"] = checksum(body);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << body.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out.close();
  if (!out) throw std::runtime_error(path + ": cannot write the recording");
}

Recording Recording::load(const std::string& path) {
  const Reader r(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) r.fail("cannot read the recording");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) r.fail("cannot read the recording");
  Json body = parseWhole(text, r);
  if (!body.is_object() || !body.contains("recording") || body["recording"] != mark)
    r.fail("not a Swipe Brawl recording");
  const int version = r.get<int>(body, "format");
  if (version != format)
    r.fail("a recording of format " + std::to_string(version) + "; this build plays format " + std::to_string(format));
  const std::string sum = r.get<std::string>(body, "checksum");
  body.erase("checksum");
  if (sum != checksum(body)) r.fail("the recording is damaged (its checksum does not match)");

  Recording rec;
  rec.start = readStart(r.field(body, "start"), r);
  for (const Json& e : r.get<std::vector<Json>>(body, "store")) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !(e[1].is_string() || e[1].is_number_integer()))
      r.fail("damaged recording: a \"store\" entry is not [KEY, VALUE]");
    eng::PrefEntry entry{e[0].get<std::string>(), 0};
    if (e[1].is_string()) entry.value = e[1].get<std::string>();
    else entry.value = r.as<int>(e[1], "a \"store\" value");
    rec.store.push_back(std::move(entry));
  }
  rec.steps = r.get<std::vector<std::pair<long long, float>>>(body, "steps");
  for (const auto& [count, dt] : rec.steps)
    if (count < 1 || !(dt >= 0.0f) || !std::isfinite(dt)) r.fail("damaged recording: a time step is out of range");
  const long long frames = r.get<long long>(body, "frames");
  if (frames != rec.frames())
    r.fail("damaged recording: it has " + std::to_string(rec.frames()) + " frames, not " + std::to_string(frames));
  const std::vector<Json> events = r.get<std::vector<Json>>(body, "events");
  for (std::size_t i = 0; i < events.size(); ++i) {
    rec.events.push_back(readEvent(events[i], r, i));
    const long long f = rec.events.back().frame;
    if (f < 0 || f >= frames || (i > 0 && f < rec.events[i - 1].frame))
      r.fail("damaged recording: event " + std::to_string(i) + " is out of frame order");
  }
  return rec;
}
