#pragma once

#include <cstdint>

namespace eng {

// How a tween's progress bends over its time. easeInQuad comes first, so a
// field of this type left at zero eases in like a quad.
enum class EaseType : std::uint8_t {
  easeInQuad,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  linear,
  spring,  // rises past the end and settles on it
  punch,   // shakes toward the end and comes back to the start
};

// The eased progress at normalised time t (held within 0..1): 0 at the
// start, 1 at the end (punch ends back at 0). Back, elastic and spring
// overshoot on the way.
float ease(EaseType type, float t);

}  // namespace eng
