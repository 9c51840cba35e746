/*
 * Reads a script of timed commands, from a file or a stream, into a list in order of time. parse
 * strips comments and blank lines and hands the rest to parseLine, which finds the command in a
 * table, checks the number of arguments and converts them through a LineReader. The first bad line
 * throws a UsageError naming source and line, so a caller gets a whole script or none.
 */
#include "app/runner/script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/runner/usage_error.h"
#include "engine/core/parse_number.h"
#include "engine/core/quoted.h"

namespace {

using Kind = ScriptCommand::Kind;

// Far past any screen or run, and small enough that sums of them stay exact.
constexpr double latestTime = 1e6;
constexpr double farthestPixel = 1e6;
constexpr int highestFinger = 1'000'000;

struct Form {
  Kind kind;
  const char* arguments;  // for messages; empty when there are none
  std::size_t count;      // numbers or words after the command
};

// A new command needs an entry here, a case in parseLine's switch and a place in its message for
// unknown commands. The count of click and press is not compared; parseLine has its own rule for
// them.
const std::map<std::string_view, Form>& forms() {
  static const std::map<std::string_view, Form> table{
      {"tap", {Kind::tap, "X Y", 2}},       {"swipe", {Kind::swipe, "X1 Y1 X2 Y2 SECONDS", 5}},
      {"down", {Kind::down, "ID X Y", 3}},  {"move", {Kind::move, "ID X Y", 3}},
      {"up", {Kind::up, "ID X Y", 3}},      {"key", {Kind::key, "NAME (escape, r or c)", 1}},
      {"click", {Kind::click, "NAME", 1}},  {"press", {Kind::press, "METHOD [ARG]", 1}},
      {"load", {Kind::load, "SCENE", 1}},   {"state", {Kind::state, "", 0}},
  };
  return table;
}

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(std::move(w));
  return out;
}

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r");
  // Needed for blank text: substr at npos would throw std::out_of_range.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Converts the words of one line and reports failures as source:line. It refers to the source name
// without copying it, so that string must outlive the reader.
class LineReader {
 public:
  LineReader(const std::string& source, int line) : source_(source), line_(line) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw UsageError(source_ + ":" + std::to_string(line_) + ": " + what);
  }
  double number(const std::string& word, double lowest, double highest, const std::string& what) const {
    const std::optional<double> value = eng::parseNumber<double>(word);
    // The negated test refuses NaN as well, which is neither below nor above a limit.
    if (!value || !(*value >= lowest && *value <= highest)) fail(eng::quoted(word) + " is not " + what);
    return *value;
  }
  double seconds(const std::string& word, const char* what) const {
    return number(word, 0.0, latestTime, std::string(what) + " from 0 to 1000000 seconds");
  }
  int finger(const std::string& word) const {
    const std::optional<int> value = eng::parseNumber<int>(word);
    if (!value || *value < 0 || *value > highestFinger)
      fail(eng::quoted(word) + " is not a finger id from 0 to 1000000");
    return *value;
  }
  glm::vec2 point(const std::string& x, const std::string& y) const {
    const std::string what = "a pixel position within 1000000 of the origin";
    return {static_cast<float>(number(x, -farthestPixel, farthestPixel, what)),
            static_cast<float>(number(y, -farthestPixel, farthestPixel, what))};
  }
  eng::Key key(const std::string& word) const {
    if (word == "escape") return eng::Key::Escape;
    if (word == "r") return eng::Key::R;
    if (word == "c") return eng::Key::C;
    fail("unknown key " + eng::quoted(word) + " (escape, r or c)");
  }

 private:
  const std::string& source_;
  int line_;
};

// Everything after the first `fields` words, for object names with spaces.
std::string restAfter(std::string_view text, int fields) {
  // Cuts the original text and not the split words, so spaces inside a name stay as typed: 2 click
  // Big Button less two fields gives Big Button. Too few words give an empty text.
  text = trimmed(text);
  for (int field = 0; field < fields; ++field) {
    const std::size_t gap = text.find_first_of(" \t");
    text = gap == std::string_view::npos ? std::string_view{} : trimmed(text.substr(gap));
  }
  return std::string(text);
}

ScriptCommand parseLine(std::string_view text, const LineReader& r) {
  const std::vector<std::string> w = words(text);
  if (w.size() < 2) r.fail("a line is TIME COMMAND ARGS, got " + eng::quoted(trimmed(text)));
  ScriptCommand c;
  c.time = r.seconds(w[0], "a time");
  auto form = forms().find(w[1]);
  if (form == forms().end())
    r.fail("unknown command " + eng::quoted(w[1]) + " (tap, swipe, down, move, up, key, click, press, load, state)");
  c.kind = form->second.kind;
  const bool restIsName = c.kind == Kind::click;
  const bool argumentOptional = c.kind == Kind::press;
  const std::size_t given = w.size() - 2;
  // Has to hold before the switch, which indexes w without checks: swipe needs 5 arguments, so 7
  // words, and reads up to w[6]. click takes any number above zero because its name may contain
  // spaces; press takes one or two.
  const bool fits = restIsName         ? given > 0
                    : argumentOptional ? given == 1 || given == 2
                                       : given == form->second.count;
  if (!fits) {
    const std::string args = form->second.arguments;
    r.fail(w[1] + (args.empty() ? " takes nothing" : " needs " + args) + ", got " + std::to_string(given) +
           (given == 1 ? " argument" : " arguments"));
  }
  switch (c.kind) {
    case Kind::tap: c.at = r.point(w[2], w[3]); break;
    case Kind::swipe:
      c.at = r.point(w[2], w[3]);
      c.to = r.point(w[4], w[5]);
      c.seconds = r.seconds(w[6], "a duration");
      break;
    case Kind::down:
    case Kind::move:
    case Kind::up:
      c.finger = r.finger(w[2]);
      c.at = r.point(w[3], w[4]);
      break;
    case Kind::key: c.key = r.key(w[2]); break;
    case Kind::click: c.name = restAfter(text, 2); break;
    case Kind::press:
      c.name = w[2];
      if (given == 2) c.argument = w[3];
      break;
    case Kind::load: c.name = w[2]; break;
    case Kind::state: break;
  }
  // The command without its time: 2 tap 10 20 gives tap 10 20.
  c.text = restAfter(text, 1);
  return c;
}

}  // namespace

Script Script::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw UsageError("cannot read the script " + eng::quoted(path, 400));
  return parse(in, path);
}

Script Script::parse(std::istream& in, const std::string& sourceName) {
  Script script;
  script.source_ = sourceName;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    std::string_view content = text;
    // With no # in the line, find returns npos and the whole line stays. A # cuts wherever it
    // stands, so a name cannot contain one.
    content = content.substr(0, content.find('#'));
    // Skipped after the line was counted, so the numbers in messages match the file.
    if (trimmed(content).empty()) continue;
    ScriptCommand c = parseLine(content, LineReader(script.source_, line));
    c.line = line;
    script.commands_.push_back(std::move(c));
  }
  // getline ends the loop at the end of input and on a read error alike; bad() tells them apart,
  // so half a script is not returned.
  if (in.bad()) throw UsageError("cannot read the script " + eng::quoted(sourceName, 400));
  // Lines may be written in any order of time. The stable sort keeps commands with the same time
  // in their written order, which a down and an up both at 1.5 depend on.
  std::stable_sort(script.commands_.begin(), script.commands_.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return script;
}

std::string Script::where(const ScriptCommand& command) const {
  return source_ + ":" + std::to_string(command.line);
}
