#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/input/input_event.h"

namespace eng {

// An input event as it reached the game, or a command that acts on the game
// without going through input ("press OnPauseClick"), in the order the game
// saw them.
using PlayedEvent = std::variant<InputEvent, std::string>;

// The event as a recording keeps it and a race sends it, one array:
// [FRAME, "down"|"move"|"up", FINGER, X, Y], [FRAME, "cancel", FINGER],
// [FRAME, "key", "escape"|"r"|"c"], [FRAME, "size", W, H] or
// [FRAME, "command", TEXT].
nlohmann::ordered_json playedEventJson(long long frame, const PlayedEvent& event);

// The kind, or the key, a name in that array stands for; none for a name it never holds.
std::optional<InputEvent::Kind> inputKindNamed(std::string_view name);
std::optional<Key> keyNamed(std::string_view name);
// How many fields the array of an event of this kind holds, frame and kind included.
std::size_t playedEventFields(InputEvent::Kind kind);

}  // namespace eng
