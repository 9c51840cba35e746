#pragma once

#include <stdexcept>
#include <string>

namespace eng {
class Button;
class Engine;
class GameObject;
}  // namespace eng

// A `press` or `click` that a tap could not make now. `mayLand` when the
// button is there and pressable but off the screen or under something: an
// entrance under way may still bring it in.
class TapRefused : public std::runtime_error {
 public:
  TapRefused(const std::string& what, bool mayLand) : std::runtime_error(what), mayLand(mayLand) {}
  bool mayLand;
};

// The script's `press METHOD [ARG]`: the one active, interactable button of
// the running scenes whose click calls METHOD with ARG (no ARG: a button that
// passes nothing), as long as it lies whole on the screen. Throws TapRefused
// naming what was found instead.
eng::Button& pressableButton(eng::Engine& engine, const std::string& method, const std::string& argument);

// The script's `click NAME` taps the object's centre; throws TapRefused when
// that point is off the screen, or when the object is part of a button that
// the tap would not reach.
void requireTappable(eng::Engine& engine, const eng::GameObject& object);
