#include "engine/physics/physics.h"

namespace eng {

void Physics::step() {}

}  // namespace eng
