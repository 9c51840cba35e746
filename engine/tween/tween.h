#pragma once

#include "engine/tween/tween_args.h"

namespace eng {

class GameObject;

// The tween operations on a scene object, on scaled game time (see
// TweenSystem for the rules they share). Moves are in world space unless
// isLocal; move add is relative to where the object stands when it starts.
// Move and scale from jump at once and run back to where the object stood.
void moveTo(GameObject& object, const TweenArgs& args);
void moveFrom(GameObject& object, const TweenArgs& args);
void moveAdd(GameObject& object, const TweenArgs& args);
void scaleTo(GameObject& object, const TweenArgs& args);
void scaleFrom(GameObject& object, const TweenArgs& args);
// Euler angles in degrees, each turning the short way round.
void rotateTo(GameObject& object, const TweenArgs& args);
// The alpha of the object's renderer material (its own copy) and of its UI
// image or text, or its 3D text.
void fadeTo(GameObject& object, const FadeArgs& args);
void fadeFrom(GameObject& object, const FadeArgs& args);
// Hands the running value to the named float method of a component of the
// object; throws std::invalid_argument if none has it.
void valueTo(GameObject& object, const ValueArgs& args);

// Ends the object's tweens where they stand.
void stopTweens(const GameObject& object);
// Tweens that do not loop, of the object and those under it, jump to their
// ends at the next step (see TweenSystem::hurry).
void finishTweensUnder(const GameObject& root);
// Game seconds until those tweens have all ended; 0 for none.
double tweensSettleIn(const GameObject& root);
// The object's tweens, waiting or running.
int tweenCount(const GameObject& object);

}  // namespace eng
