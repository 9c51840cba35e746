#pragma once

#include <string>

namespace eng {
class Button;
class Engine;
}  // namespace eng

// The script's `press METHOD [ARG]`: the one active, interactable button of
// the running scenes whose click calls METHOD with ARG (no ARG: a button that
// passes nothing). Throws std::runtime_error naming what was found instead
// when there is none or more than one.
eng::Button& pressableButton(eng::Engine& engine, const std::string& method, const std::string& argument);
