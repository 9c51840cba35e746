#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/tween/ease.h"

namespace eng {

// What a tween does when it reaches its end: stop, start over from its start
// values, or run back to them and forth again, until its object is destroyed
// or the tween is replaced.
enum class LoopType : std::uint8_t { none, loop, pingPong };

// Arguments of a move, scale or rotate tween, meant to be written with
// designated initialisers: moveTo(obj, {.x = 1, .time = 0.5f, .isLocal = true}).
// An axis left out keeps its value. Rotations are Euler angles in degrees.
// Scale is always the local scale.
struct TweenArgs {
  std::optional<float> x = std::nullopt;
  std::optional<float> y = std::nullopt;
  std::optional<float> z = std::nullopt;
  float time = 1.0f;  // seconds of scaled game time
  float delay = 0.0f;
  EaseType ease = EaseType::easeOutExpo;
  LoopType loop = LoopType::none;
  bool isLocal = false;
};

// Arguments of a fade: the alpha to fade to, or to jump to and fade back from.
struct FadeArgs {
  float alpha = 0.0f;
  float time = 1.0f;
  float delay = 0.0f;
  EaseType ease = EaseType::easeOutExpo;
  LoopType loop = LoopType::none;
};

// Arguments of a value tween: a number running from `from` to `to`, handed at
// every step to the method called `onUpdate` (taking a float) of a component
// of the tweened object.
struct ValueArgs {
  float from = 0.0f;
  float to = 1.0f;
  float time = 1.0f;
  float delay = 0.0f;
  EaseType ease = EaseType::easeOutExpo;
  LoopType loop = LoopType::none;
  std::string_view onUpdate = {};
};

}  // namespace eng
