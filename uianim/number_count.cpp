/*
 * A count is a tween of a share from 0 to 1, which showShare, called back by name, turns into the
 * whole number on display.
 */
#include "uianim/number_count.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

void NumberCount::bindMethods(eng::Methods<NumberCount>& m) { m.add("showShare", &NumberCount::showShare); }

void NumberCount::count(int from, int to, float delay, float time) {
  from_ = from;
  to_ = to;
  // An earlier count still running would write its own shares against the new from_ and to_.
  eng::stopTweens(gameObject());
  showShare(0.0f);
  eng::valueTo(gameObject(), {.from = 0.0f,
                              .to = 1.0f,
                              .time = time,
                              .delay = delay,
                              .ease = eng::EaseType::easeOutQuad,
                              .onUpdate = "showShare"});
}

void NumberCount::showShare(float share) {
  eng::Text* text = gameObject().getComponent<eng::Text>();
  if (!text) return;
  // The difference of two ints can overflow an int; a double holds it exactly.
  const double span = static_cast<double>(to_) - static_cast<double>(from_);
  // From 10 to 20, a share of 0.55 gives 15.5 and shows 15; a full share takes to_ without
  // rounding.
  const auto shown = share >= 1.0f ? static_cast<long long>(to_)
                                   : static_cast<long long>(std::floor(from_ + span * static_cast<double>(share)));
  text->text = std::to_string(shown);
}
