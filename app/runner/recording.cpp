/*
 * Turns a run's start, stored values, time steps and events into one line of compact JSON and
 * back. Saving adds the checksum last, over the rest of the body. Loading bounds size and nesting
 * before it parses, then checks mark, format and checksum, and only after that reads the values,
 * each against its range. A Reader goes through all these steps with the source's name, so that a
 * refusal becomes a std::runtime_error that opens with it. The header has its own writer and
 * reader, so it can also travel alone, without checksum, steps or events.
 */
#include "app/runner/recording.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/runner/usage_error.h"
#include "engine/input/input_event_json.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"

namespace {

using Json = nlohmann::ordered_json;
using Kind = eng::InputEvent::Kind;

// The file opens with this mark and format number; a build plays only its own
// format, since a recording is a frame-exact account of what the game saw.
const char* const mark = "Swipe Brawl recording";
constexpr int format = 1;

// A recording is read whole before a frame plays; these keep a hostile file
// from costing more than a moment. Hours of play fit in the size; the
// recording's own layout is four levels deep.
constexpr std::uintmax_t mostBytes = 64u << 20;
constexpr int mostDepth = 8;

// A checksum over everything but itself, so that a damaged byte anywhere is
// found before a frame is played.
std::string checksum(const Json& body) {
  // Invalid UTF-8 is replaced instead of making dump() throw. save() writes the file with the same
  // settings, so the text hashed after loading is the text hashed when saving.
  return Recording::checksumOf(body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Typed access to parsed JSON in which a missing field or a wrong type ends in fail(), so callers
// need no error paths of their own.
class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path) {}

  [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(path_ + ": " + what); }
  const Json& field(const Json& object, const char* name) const {
    // Tested first because operator[] on a const object is undefined for a missing key.
    if (!object.is_object() || !object.contains(name)) fail("the recording has no \"" + std::string(name) + "\"");
    return object[name];
  }
  template <class T>
  T as(const Json& value, const std::string& where) const {
    try {
      // get() throws for a wrong JSON type but checks no range, so load() tests frames, counts and
      // time steps itself.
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
  // A reference, not a copy: the string given to the constructor must outlive the Reader.
  const std::string& path_;
};

Json startJson(const RunOptions& s) {
  Json j;
  j["seed"] = s.seed;
  j["dt"] = s.dt;
  j["size"] = {s.width, s.height};
  j["scene"] = s.scene;
  // No level is written as null, which readStart takes as no --level at all.
  j["level"] = s.level ? Json(*s.level) : Json();
  j["prefInts"] = s.prefInts;
  j["prefStrings"] = s.prefStrings;
  j["today"] = s.today ? s.today->iso() : "";
  j["autoplay"] = s.autoplay;
  return j;
}

// The text a start value has on the command line: a recording's start goes
// through the command line's own checks, so it keeps to the same ranges.
std::string optionText(const Json& value, const char* name, const Reader& r, bool number = true) {
  if (number ? !value.is_number() : !value.is_string())
    r.fail("damaged recording: \"" + std::string(name) + "\" is not what it should be");
  return number ? value.dump() : value.get<std::string>();
}

// Turns ["coins", 5] into "coins=5". A key such as "a=b" is refused, since "a=b=5" would be split
// into the key "a" and the value "b=5".
std::string keyValueText(const Json& pair, const char* list, const Reader& r, bool number) {
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
    r.fail("damaged recording: an entry of \"" + std::string(list) + "\" is not [KEY, VALUE]");
  const std::string key = pair[0].get<std::string>();
  // The command line splits KEY=VALUE at the first equals sign.
  if (key.find('=') != std::string::npos)
    r.fail("damaged recording: a key of \"" + std::string(list) + "\" holds \"=\"");
  return key + "=" + optionText(pair[1], list, r, number);
}

RunOptions readStart(const Json& j, const Reader& r) {
  RunOptions s;
  // A UsageError from the option parser is turned into the recording's own error here, so a bad
  // file is not taken for a bad command line.
  const auto option = [&](const char* name, const std::string& text) {
    try {
      applyRunOption(s, name, text);
    } catch (const UsageError& e) {
      r.fail(std::string("its start is out of range: ") + e.what());
    }
  };
  option("--seed", optionText(r.field(j, "seed"), "seed", r));
  option("--dt", optionText(r.field(j, "dt"), "dt", r));
  const Json& size = r.field(j, "size");
  if (!size.is_array() || size.size() != 2) r.fail("damaged recording: \"size\" is not [WIDTH, HEIGHT]");
  // [1280, 720] becomes "1280x720", the one text that --size takes.
  option("--size", optionText(size[0], "size", r) + "x" + optionText(size[1], "size", r));
  // An empty scene is the first one, as when the run was given none.
  const std::string scene = r.get<std::string>(j, "scene");
  if (!scene.empty()) option("--scene", scene);
  if (!r.field(j, "level").is_null()) option("--level", optionText(r.field(j, "level"), "level", r));
  for (const Json& pair : r.get<std::vector<Json>>(j, "prefInts")) option("--pref-int", keyValueText(pair, "prefInts", r, true));
  for (const Json& pair : r.get<std::vector<Json>>(j, "prefStrings"))
    option("--pref-str", keyValueText(pair, "prefStrings", r, false));
  // The stars string must be exactly levelTableSize characters long. This can only be checked once
  // all of prefStrings has been applied.
  const std::string stars(prefKey(playerprefsStrings::unlockedStars));
  for (const auto& [key, value] : s.prefStrings)
    if (key == stars && value.size() != static_cast<std::size_t>(levelTableSize))
      r.fail("its start is out of range: the stars \"" + key + "\" hold " + std::to_string(value.size()) +
             " levels, not " + std::to_string(levelTableSize));
  // Every run records the date it saw.
  option("--today", r.get<std::string>(j, "today"));
  s.autoplay = r.get<bool>(j, "autoplay");
  return s;
}

// Reads [FRAME, "command", TEXT] or [FRAME, KIND, fields...]. The index serves only the error
// texts; whether the frame is in range and in order is checked by load(), which knows the
// neighbouring event.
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
  const std::optional<Kind> k = eng::inputKindNamed(kind);
  if (!k) r.fail("damaged recording: " + where + " has an unknown kind \"" + kind + "\"");
  eng::InputEvent in;
  in.kind = *k;
  // The count covers the whole array, frame and kind included. It has to match before the switch,
  // whose indexing past the end of a const array would be undefined.
  const std::size_t want = eng::playedEventFields(in.kind);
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
      const std::optional<eng::Key> key = eng::keyNamed(r.as<std::string>(j[2], where));
      if (!key) r.fail("damaged recording: " + where + " has an unknown key");
      in.key = *key;
      break;
    }
    case Kind::screenSize: in.size = {r.as<int>(j[2], where), r.as<int>(j[3], where)}; break;
  }
  e.what = in;
  return e;
}

// Counted on the text, before the parser or the checksum walks the nesting.
void checkDepth(const std::string& text, const Reader& r) {
  // Brackets inside strings do not count, so the scan follows quotes as well. With mostDepth at 8,
  // the ninth bracket open at once fails.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > mostDepth)
        r.fail("damaged recording: nested more than " + std::to_string(mostDepth) + " deep at byte " + std::to_string(i));
    } else if (c == ']' || c == '}') {
      // An unmatched closing bracket only lowers the count here; the parser refuses it afterwards.
      --depth;
    }
  }
}

std::string readWhole(const std::string& path, const Reader& r) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const auto tooLarge = [&r](std::uintmax_t bytes) {
    r.fail("the recording is " + std::to_string(bytes) + " bytes, more than a recording may hold (" +
           std::to_string(mostBytes) + ")");
  };
  // A size that cannot be found out is no failure yet: opening the file and the bounded read below
  // decide.
  if (!error && size > mostBytes) tooLarge(size);
  std::ifstream in(path, std::ios::binary);
  if (!in) r.fail("cannot read the recording");
  // One byte more than allowed, so that a file which passes the limit shows itself by filling the
  // buffer, even when the size asked for above was missing or has changed since.
  std::string text(mostBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eofbit and failbit, which is the normal case; only badbit
  // means that reading failed.
  if (in.bad()) r.fail("cannot read the recording");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > mostBytes) tooLarge(text.size());
  return text;
}

Json parseWhole(const std::string& text, const Reader& r) {
  checkDepth(text, r);
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // headerJson() inserts "recording" first and ordered_json keeps that order, so even a file
    // that no longer parses can be recognised by its first bytes.
    const std::string opening = std::string("{\"recording\":\"") + mark + "\"";
    if (text.compare(0, opening.size(), opening) != 0) r.fail("not a Swipe Brawl recording");
    // An error at or past the last byte means the parser ran out of text, not that it met a wrong
    // character.
    if (e.byte >= text.size()) r.fail("the recording is cut short (" + std::to_string(text.size()) + " bytes)");
    r.fail("the recording is damaged at byte " + std::to_string(e.byte));
  }
}

void checkMark(const Json& body, const Reader& r) {
  // The mark comes before the format, so that unrelated JSON is reported as no recording instead
  // of as one that lacks a field.
  if (!body.is_object() || !body.contains("recording") || body["recording"] != mark)
    r.fail("not a Swipe Brawl recording");
  const int version = r.get<int>(body, "format");
  if (version != format)
    r.fail("a recording of format " + std::to_string(version) + "; this build plays format " + std::to_string(format));
}

Recording readHeader(const Json& body, const Reader& r) {
  Recording rec;
  rec.start = readStart(r.field(body, "start"), r);
  for (const Json& e : r.get<std::vector<Json>>(body, "store")) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !(e[1].is_string() || e[1].is_number_integer()))
      r.fail("damaged recording: a \"store\" entry is not [KEY, VALUE]");
    eng::PrefEntry entry{e[0].get<std::string>(), 0};
    // Numbers are compared in the 64-bit type they were parsed as, before narrowing to int. The
    // parser keeps non-negative ones unsigned: 3000000000 is refused against INT_MAX, and
    // 18446744073709551615 cannot pass as -1, as it could if read as signed.
    if (e[1].is_string()) entry.value = e[1].get<std::string>();
    else if (e[1].is_number_unsigned() ? e[1].get<std::uint64_t>() > INT_MAX
                                       : e[1].get<std::int64_t>() < INT_MIN || e[1].get<std::int64_t>() > INT_MAX)
      r.fail("damaged recording: a \"store\" value is out of the stored range");
    else entry.value = e[1].get<int>();
    rec.store.push_back(std::move(entry));
  }
  // Optional, as in headerJson(). ResumePoint::read reports a bad value as std::invalid_argument,
  // which has to become the recording's error here.
  if (body.contains("resume")) {
    try {
      rec.resume = ResumePoint::read(body["resume"]);
    } catch (const std::invalid_argument& e) {
      r.fail(std::string("damaged recording: its \"resume\" point: ") + e.what());
    }
  }
  return rec;
}

}  // namespace

std::string Recording::checksumOf(std::string_view compactBody) {
  std::uint64_t h = 14695981039346656037ull;
  // The loop takes unsigned char because a negative char would be sign-extended and change the
  // upper bits of the hash. The product wraps at 64 bits, as the hash requires.
  for (unsigned char c : compactBody) h = (h ^ c) * 1099511628211ull;
  std::ostringstream out;
  // Leading zeros are not written, so the text can be shorter than 16 digits; load() compares it
  // as text.
  out << std::hex << h;
  return out.str();
}

long long Recording::frames() const {
  long long n = 0;
  for (const auto& [count, dt] : steps) n += count;
  return n;
}

void Recording::addStep(float dt) { addSteps(1, dt); }

void Recording::addSteps(long long count, float dt) {
  // Only exactly equal steps join, so no frame's time changes: three frames of 0.016 and one of
  // 0.017 are kept as (3, 0.016), (1, 0.017).
  if (!steps.empty() && steps.back().second == dt) {
    steps.back().first += count;
    return;
  }
  steps.emplace_back(count, dt);
}

// Takes only the steps and events of `next`; its start, store and resume are left out.
void Recording::append(const Recording& next) {
  // Taken before the steps are added, since they raise frames(). With 100 frames here, an event in
  // frame 5 of `next` lands in frame 105.
  const long long offset = frames();
  for (const auto& [count, dt] : next.steps) addSteps(count, dt);
  for (Event e : next.events) {
    e.frame += offset;
    events.push_back(std::move(e));
  }
}

Json Recording::headerJson() const {
  Json body;
  body["recording"] = mark;
  body["format"] = format;
  body["start"] = startJson(start);
  // Made an array at once, so that an empty store is written as [] and not as null, which
  // readHeader would refuse.
  Json storeJson = Json::array();
  // Integers become JSON numbers and strings JSON strings, which is how readHeader tells the two
  // apart.
  for (const eng::PrefEntry& e : store)
    std::visit([&](const auto& value) { storeJson.push_back({e.key, value}); }, e.value);
  body["store"] = storeJson;
  if (resume) body["resume"] = resume->json();
  return body;
}

void Recording::save(const std::string& path) const {
  Json body = headerJson();
  const long long played = frames();
  body["frames"] = played;
  body["steps"] = steps;
  Json eventsJson = Json::array();
  // Events after the last frame were never seen by the game.
  for (const Event& e : events)
    if (e.frame < played) eventsJson.push_back(eng::playedEventJson(e.frame, e.what));
  body["events"] = eventsJson;
  // The right side of an assignment is evaluated first, so the body is hashed before the
  // "checksum" key exists in it.
  body["checksum"] = checksum(body);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << body.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  // Closing flushes what is still buffered, so a write that fails only then is also seen by the
  // test below.
  out.close();
  if (!out) throw std::runtime_error(path + ": cannot write the recording");
}

// Applies the same mark, format and range checks as a file gets, but expects no checksum. `source`
// only names the origin in errors.
Recording Recording::fromHeader(const nlohmann::ordered_json& header, const std::string& source) {
  const Reader r(source);
  checkMark(header, r);
  return readHeader(header, r);
}

Recording Recording::load(const std::string& path) {
  const Reader r(path);
  Json body = parseWhole(readWhole(path, r), r);
  checkMark(body, r);
  const std::string sum = r.get<std::string>(body, "checksum");
  // The sum was made without this key; removing it leaves the other keys in their order, so the
  // dump matches.
  body.erase("checksum");
  if (sum != checksum(body)) r.fail("the recording is damaged (its checksum does not match)");

  Recording rec = readHeader(body, r);
  const long long frames = r.get<long long>(body, "frames");
  if (frames < 0) r.fail("damaged recording: \"frames\" is negative");
  if (frames > mostRunFrames)
    r.fail("the recording plays " + std::to_string(frames) + " frames, more than a run may (" +
           std::to_string(mostRunFrames) + ")");
  rec.steps = r.get<std::vector<std::pair<long long, float>>>(body, "steps");
  long long stepped = 0;
  // Each count is held against what is left of mostRunFrames, so stepped never passes that limit
  // and the sum cannot overflow. A count of zero is refused too.
  for (const auto& [count, dt] : rec.steps) {
    // No front-end steps a frame by more than the longest --dt, one second.
    if (count < 1 || count > mostRunFrames - stepped || !(dt >= 0.0f && dt <= 1.0f))
      r.fail("damaged recording: a time step is out of range");
    stepped += count;
  }
  // Steps of 100 and 20 frames need "frames" to be 120.
  if (frames != stepped)
    r.fail("damaged recording: it has " + std::to_string(stepped) + " frames, not " + std::to_string(frames));
  const std::vector<Json> events = r.get<std::vector<Json>>(body, "events");
  for (std::size_t i = 0; i < events.size(); ++i) {
    rec.events.push_back(readEvent(events[i], r, i));
    // Events may share a frame but never go back. In a run of 120 frames the last one allowed is
    // 119, in line with save(), which leaves out events beyond the last frame.
    const long long f = rec.events.back().frame;
    if (f < 0 || f >= frames || (i > 0 && f < rec.events[i - 1].frame))
      r.fail("damaged recording: event " + std::to_string(i) + " is out of frame order");
  }
  return rec;
}
