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

namespace {

using Kind = ScriptCommand::Kind;

struct Form {
  Kind kind;
  const char* arguments;  // for messages; empty when there are none
  std::size_t count;      // numbers or words after the command
};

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
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

class LineReader {
 public:
  LineReader(const std::string& source, int line) : source_(source), line_(line) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw UsageError(source_ + ":" + std::to_string(line_) + ": " + what);
  }
  double number(const std::string& word, const char* what) const {
    const std::optional<double> value = eng::parseNumber<double>(word);
    if (!value || !std::isfinite(*value)) fail("\"" + word + "\" is not " + what);
    return *value;
  }
  int finger(const std::string& word) const {
    const std::optional<int> value = eng::parseNumber<int>(word);
    if (!value || *value < 0) fail("\"" + word + "\" is not a finger id (0 or more)");
    return *value;
  }
  glm::vec2 point(const std::string& x, const std::string& y) const {
    return {static_cast<float>(number(x, "a pixel position")), static_cast<float>(number(y, "a pixel position"))};
  }
  eng::Key key(const std::string& word) const {
    if (word == "escape") return eng::Key::Escape;
    if (word == "r") return eng::Key::R;
    if (word == "c") return eng::Key::C;
    fail("unknown key \"" + word + "\" (escape, r or c)");
  }

 private:
  const std::string& source_;
  int line_;
};

// Everything after the first `fields` words, for object names with spaces.
std::string restAfter(std::string_view text, int fields) {
  text = trimmed(text);
  for (int field = 0; field < fields; ++field) {
    const std::size_t gap = text.find_first_of(" \t");
    text = gap == std::string_view::npos ? std::string_view{} : trimmed(text.substr(gap));
  }
  return std::string(text);
}

ScriptCommand parseLine(std::string_view text, const LineReader& r) {
  const std::vector<std::string> w = words(text);
  if (w.size() < 2) r.fail("a line is TIME COMMAND ARGS, got \"" + std::string(trimmed(text)) + "\"");
  ScriptCommand c;
  c.time = r.number(w[0], "a time in seconds");
  if (c.time < 0.0) r.fail("\"" + w[0] + "\" is not a time in seconds 0 or more");
  auto form = forms().find(w[1]);
  if (form == forms().end())
    r.fail("unknown command \"" + w[1] + "\" (tap, swipe, down, move, up, key, click, press, load, state)");
  c.kind = form->second.kind;
  const bool restIsName = c.kind == Kind::click;
  const bool argumentOptional = c.kind == Kind::press;
  const std::size_t given = w.size() - 2;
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
      c.seconds = r.number(w[6], "a duration in seconds");
      if (c.seconds < 0.0) r.fail("\"" + w[6] + "\" is not a duration in seconds 0 or more");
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
  c.text = restAfter(text, 1);
  return c;
}

}  // namespace

Script Script::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw UsageError("cannot read the script " + path);
  return parse(in, path);
}

Script Script::parse(std::istream& in, const std::string& sourceName) {
  Script script;
  script.source_ = sourceName;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    std::string_view content = text;
    content = content.substr(0, content.find('#'));
    if (trimmed(content).empty()) continue;
    ScriptCommand c = parseLine(content, LineReader(script.source_, line));
    c.line = line;
    script.commands_.push_back(std::move(c));
  }
  if (in.bad()) throw UsageError("cannot read the script " + sourceName);
  std::stable_sort(script.commands_.begin(), script.commands_.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return script;
}

std::string Script::where(const ScriptCommand& command) const {
  return source_ + ":" + std::to_string(command.line);
}
