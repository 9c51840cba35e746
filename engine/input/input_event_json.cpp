/*
 * Writes played events as JSON arrays and turns the names in them back into enumeration values.
 * The name tables serve both ways: writing uses the value as an index, reading casts the index of
 * the matching name back, so a new kind or key needs its name at the same place in the table.
 * playedEventFields must agree with the lengths playedEventJson writes.
 */
#include "engine/input/input_event_json.h"

namespace eng {

namespace {

using Kind = InputEvent::Kind;

// In the order of the enumerations they name.
const char* const kindNames[] = {"down", "move", "up", "cancel", "key", "size"};
const char* const keyNames[] = {"escape", "r", "c"};

// The match is exact, case included: "r" gives Key::R, "R" gives none.
template <class T, std::size_t N>
std::optional<T> named(const char* const (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<T>(i);
  return std::nullopt;
}

}  // namespace

nlohmann::ordered_json playedEventJson(long long frame, const PlayedEvent& event) {
  // Commands leave here, since std::get below would throw on a string.
  if (const auto* command = std::get_if<std::string>(&event)) return {frame, "command", *command};
  const InputEvent& in = std::get<InputEvent>(event);
  nlohmann::ordered_json j = {frame, kindNames[static_cast<int>(in.kind)]};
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

std::optional<InputEvent::Kind> inputKindNamed(std::string_view name) { return named<Kind>(kindNames, name); }

std::optional<Key> keyNamed(std::string_view name) { return named<Key>(keyNames, name); }

std::size_t playedEventFields(InputEvent::Kind kind) {
  switch (kind) {
    case Kind::cancel:
    case Kind::key: return 3;
    case Kind::screenSize: return 4;
    case Kind::down:
    case Kind::move:
    case Kind::up: break;
  }
  return 5;
}

}  // namespace eng
