/*
 * Forwards the free tween functions to the TweenSystem that tweens() returns, so that callers can
 * start and stop tweens without knowing that class. The adding calls check their arguments and
 * queue a tween, and the "from" calls also make their jump right there; later motion comes from
 * TweenSystem::step. No state is kept here.
 */
#include "engine/tween/tween.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

namespace eng {

void moveTo(GameObject& object, const TweenArgs& args) { tweens().add(object, TweenSystem::TransformOp::moveTo, args); }

void moveFrom(GameObject& object, const TweenArgs& args) {
  tweens().add(object, TweenSystem::TransformOp::moveFrom, args);
}

void moveAdd(GameObject& object, const TweenArgs& args) { tweens().add(object, TweenSystem::TransformOp::moveAdd, args); }

void scaleTo(GameObject& object, const TweenArgs& args) { tweens().add(object, TweenSystem::TransformOp::scaleTo, args); }

void scaleFrom(GameObject& object, const TweenArgs& args) {
  tweens().add(object, TweenSystem::TransformOp::scaleFrom, args);
}

void rotateTo(GameObject& object, const TweenArgs& args) {
  tweens().add(object, TweenSystem::TransformOp::rotateTo, args);
}

void fadeTo(GameObject& object, const FadeArgs& args) { tweens().add(object, TweenSystem::FadeOp::fadeTo, args); }

void fadeFrom(GameObject& object, const FadeArgs& args) { tweens().add(object, TweenSystem::FadeOp::fadeFrom, args); }

// Needs no op, since the ValueArgs type alone selects the overload of add.
void valueTo(GameObject& object, const ValueArgs& args) { tweens().add(object, args); }

void stopTweens(const GameObject& object) { tweens().stop(object); }

void finishTweensUnder(const GameObject& root) { tweens().hurry(root); }

double tweensSettleIn(const GameObject& root) { return tweens().settleTime(root); }

int tweenCount(const GameObject& object) { return tweens().count(object); }

}  // namespace eng
