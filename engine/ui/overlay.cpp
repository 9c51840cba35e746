/*
 * Stays on the event system's overlay stack while enabled; the way back falls to closing when no
 * bound target is left.
 */
#include "engine/ui/overlay.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

namespace eng {

void Overlay::bindBack(Component& target, std::string method) {
  // Looked up first, so a throw leaves the earlier binding whole.
  method_ = &target.method(method, Method::Kind::plain);
  target_ = Ref<Component>(target);
}

void Overlay::back() {
  if (Component* target = target_.get(); target && method_) method_->plain(*target);
  else gameObject().setActive(false);
}

void Overlay::onEnable() { events().openOverlay(*this); }

void Overlay::onDisable() { events().closeOverlay(*this); }

}  // namespace eng
