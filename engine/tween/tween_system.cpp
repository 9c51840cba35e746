#include "engine/tween/tween_system.h"

namespace eng {

void TweenSystem::step(float) {}

}  // namespace eng
