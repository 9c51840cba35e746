/*
 * Keeps clone contexts as a stack linked through previous_, so nested ones must end in reverse
 * order.
 */
#include "engine/core/ref.h"

namespace eng {

namespace {
CloneContext* current = nullptr;
}

CloneContext::CloneContext() : previous_(current) { current = this; }

CloneContext::~CloneContext() { current = previous_; }

CloneContext* CloneContext::active() { return current; }

void CloneContext::resolve() {
  for (RefBase* ref : refs_) {
    auto it = map_.find(ref->object());
    // References to objects outside the copy keep their target.
    if (it != map_.end()) ref->retarget(it->second);
  }
  refs_.clear();
}

}  // namespace eng
