#include "engine/ui/event_system.h"

namespace eng {

void EventSystem::step() {}

}  // namespace eng
