/*
 * Reads a JSON content file and checks its values, so that a mistake is reported with the file and
 * the place it sits in. readFile parses the document while PlaceTracker follows along; a
 * ContentRecord then wraps one value, and field, item and record step inwards, each adding a part
 * to a shared chain of places. The typed readers return a checked value or end in fail, which
 * throws std::runtime_error with that chain in words.
 */
#include "progress/content_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Whole bounds print as whole numbers ("at most 1000", not "1e+03").
std::string bound(double v) {
  // The size test comes first, as it keeps the cast within long long. 0.25 is not whole and goes
  // through the stream.
  if (std::abs(v) < 1e15 && v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string belowMessage(double least) {
  return least == 0.0 ? "must not be negative" : "must be at least " + bound(least);
}

std::string aboveMessage(double most) { return "is too large (at most " + bound(most) + ")"; }

// Follows the parser through the document, so a duplicate key or a number
// the library refuses is named by where it sits (a JSON pointer).
class PlaceTracker {
 public:
  bool operator()(int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: open_.push_back({true}); break;
      case json::parse_event_t::array_start: open_.push_back({false}); break;
      case json::parse_event_t::key: takeKey(parsed.get<std::string>()); break;
      case json::parse_event_t::value: countElement(); break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        // The container is popped before it is counted, since it is itself an element of the one
        // around it.
        open_.pop_back();
        countElement();
        break;
    }
    // True tells the parser to keep the value.
    return true;
  }

  // Where the parser stands, down to the value it is reading.
  std::string pointer(std::size_t depth) const {
    // An index grows after its element ends, so it points at the one being read: a bad third
    // number in the list under "a" gives "/a/2". An object with no key yet ends the path.
    std::string p;
    for (std::size_t i = 0; i < depth && i < open_.size(); ++i) {
      const Open& o = open_[i];
      if (o.object && o.key.empty()) break;
      p += "/" + (o.object ? quotedName(o.key) : std::to_string(o.index));
    }
    return p.empty() ? "/" : p;
  }
  std::string pointer() const { return pointer(open_.size()); }

 private:
  struct Open {
    bool object;
    std::set<std::string> keys{};
    std::string key{};
    std::size_t index = 0;
  };

  void takeKey(std::string key) {
    Open& o = open_.back();
    // The library would quietly keep one of two equal keys. The pointer stops one level short
    // because this object still holds its previous key.
    if (!o.keys.insert(key).second)
      throw std::runtime_error("at " + pointer(open_.size() - 1) + ", field \"" + quotedName(key) +
                               "\": is given twice");
    o.key = std::move(key);
  }

  void countElement() {
    // The outermost value has no container around it, hence the check for empty.
    if (!open_.empty() && !open_.back().object) ++open_.back().index;
  }

  // One entry for each object or list the parser is inside, outermost first.
  std::vector<Open> open_;
};

// The library's own text without its "[json.exception.parse_error.101] " tag.
std::string libraryText(const json::exception& e) {
  const std::string s = e.what();
  const auto end = s.find("] ");
  return end == std::string::npos ? s : s.substr(end + 2);
}

}  // namespace

ContentRecord::ContentRecord(const json& value, std::string fileName)
    : ContentRecord(value, std::make_shared<const std::string>(std::move(fileName)), nullptr, nullptr) {}

// Holds a pointer to the value, not a copy, so the parsed document must outlive every record made
// from it.
ContentRecord::ContentRecord(const json& value, std::shared_ptr<const std::string> file, PlaceRef parent,
                             PlaceRef place)
    : value_(&value), file_(std::move(file)), parent_(std::move(parent)), place_(std::move(place)) {}

ContentRecord::PlaceRef ContentRecord::narrower(const PlaceRef& place, std::string part, bool field) {
  return std::make_shared<const Place>(Place{place, std::move(part), field});
}

// Goes from the widest place to the narrowest, as in: entry 1, field "speed". Empty parts are left
// out.
std::string ContentRecord::words(const PlaceRef& place) {
  if (!place) return "";
  const std::string wider = words(place->wider);
  const std::string part = place->field ? "field \"" + quotedName(place->part) + "\"" : place->part;
  if (part.empty()) return wider;
  return wider.empty() ? part : wider + ", " + part;
}

json ContentRecord::readFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // Refused before any of it is read. If the size cannot be had, opening the file decides.
  if (!error && size > mostFileBytes)
    throw std::runtime_error(name + ": is " + std::to_string(size) + " bytes, more than a content file may hold (" +
                             std::to_string(mostFileBytes) + ")");
  std::ifstream in(file);
  if (!in) throw std::runtime_error(name + ": cannot be read");
  PlaceTracker tracker;
  try {
    // The lambda holds the tracker by reference, so its position is still there for the message
    // when parsing throws.
    return json::parse(in, [&tracker](int depth, json::parse_event_t event, json& parsed) {
      return tracker(depth, event, parsed);
    });
  } catch (const json::parse_error& e) {
    throw std::runtime_error(name + ": is not valid JSON: " + libraryText(e));
  } catch (const json::exception& e) {
    throw std::runtime_error(name + ": at " + tracker.pointer() + ": " + libraryText(e));
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
}

ContentRecord ContentRecord::at(const std::string& part) const {
  // The same value under a narrower place; the parent stays.
  return {*value_, file_, parent_, narrower(place_, part)};
}

ContentRecord ContentRecord::field(std::string_view name) const {
  return {member(name), file_, place_, narrower(place_, std::string(name), true)};
}

ContentRecord ContentRecord::field(std::string_view name, const std::string& part) const {
  return {member(name), file_, place_, narrower(place_, part)};
}

const json& ContentRecord::member(std::string_view name) const {
  auto it = value_->find(name);
  // find also gives end() on a value that is not an object, so that too is reported as missing.
  // fail throws, so the return below has a real member.
  if (it == value_->end()) at("field \"" + quotedName(name) + "\"").fail("is missing");
  return *it;
}

ContentRecord ContentRecord::item(std::size_t i, const std::string& part) const {
  return {value_->at(i), file_, place_, narrower(place_, part)};
}

// Named from the parent's place, which drops the list's own field: for a list "fighters", item
// gives: field "fighters", entry 1, while record gives just: entry 1. In both, `i` must be below
// listSize.
ContentRecord ContentRecord::record(std::size_t i, const std::string& part) const {
  return {value_->at(i), file_, place_, narrower(parent_, part)};
}

void ContentRecord::onlyFields(std::initializer_list<std::string_view> allowed) const {
  if (!value_->is_object()) fail("must be an object");
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool known = false;
    for (std::string_view k : allowed) known = known || it.key() == k;
    if (!known) at("field \"" + quotedName(it.key()) + "\"").fail("is not a known field");
  }
}

std::size_t ContentRecord::listSize() const {
  if (!value_->is_array()) fail("must be a list");
  return value_->size();
}

float ContentRecord::number(double least, double most) const {
  if (!value_->is_number()) fail("must be a number");
  const double v = value_->get<double>();
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(v >= least)) fail(belowMessage(least));
  if (!(v <= most)) fail(aboveMessage(most));
  return static_cast<float>(v);
}

int ContentRecord::integer(int least, int most) const {
  // The library holds 5.0 as a floating number, so it is refused here even though its value is
  // whole.
  if (!value_->is_number_integer()) fail("must be a whole number");
  // Read at full width first: a count above the int range never wraps.
  if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > static_cast<std::uint64_t>(most))
    fail(aboveMessage(most));
  const std::int64_t v = value_->get<std::int64_t>();
  if (v < least) fail(belowMessage(least));
  if (v > most) fail(aboveMessage(most));
  return static_cast<int>(v);
}

bool ContentRecord::boolean() const {
  if (!value_->is_boolean()) fail("must be true or false");
  return value_->get<bool>();
}

std::string ContentRecord::text() const {
  if (!value_->is_string()) fail("must be a text");
  return value_->get<std::string>();
}

std::string ContentRecord::name(std::size_t mostCharacters) const {
  std::string s = text();
  if (s.empty()) fail("must not be empty");
  std::size_t characters = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Counts UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are skipped, so a two-byte
    // letter counts once.
    if ((c & 0xc0) != 0x80) ++characters;
    // The control characters U+0080 to U+009F are written as c2 80 to c2 9f; c2 a0, the no-break
    // space, passes.
    const bool c1 = c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xa0;
    if (c < 0x20 || c == 0x7f || c1) fail("must not hold control characters");
  }
  if (characters > mostCharacters) fail("must be at most " + std::to_string(mostCharacters) + " characters long");
  return s;
}

void ContentRecord::fail(const std::string& what) const {
  const std::string place = words(place_);
  throw std::runtime_error(*file_ + ": " + (place.empty() ? "" : place + ": ") + what);
}

std::string quotedName(std::string_view name) {
  constexpr std::size_t longest = 40;
  // The limit is in bytes. The cut moves back while it would split a UTF-8 character, so one lying
  // across bytes 39 and 40 is dropped whole.
  std::size_t cut = std::min(name.size(), longest);
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80) --cut;
  std::string out;
  for (std::size_t i = 0; i < cut; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f) {
      // Room for a backslash, an x, two hex digits and the closing null; a newline becomes \x0a
      // and the message stays on one line.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (cut < name.size()) out += "...";
  return out;
}
