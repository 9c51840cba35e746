#include "progress/selection_strip.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace selectionStrip {

std::optional<int> restingPage(const eng::GameObject& strip, int pageCount) {
  const float x = strip.transform().localPosition().x;
  for (int page = 0; page < pageCount; ++page)
    if (x == pageX(page)) return page;
  return std::nullopt;
}

void slideTo(eng::GameObject& strip, float x, float time, float delay) {
  eng::moveTo(strip, {.x = x, .time = time, .delay = delay, .ease = eng::EaseType::linear, .isLocal = true});
}

}  // namespace selectionStrip
