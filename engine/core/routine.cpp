/*
 * Steps a routine, passes on its exceptions and sets its wake time.
 */
#include "engine/core/routine.h"

#include "engine/core/engine.h"

namespace eng {

void Routine::resume() {
  if (done()) return;
  // Cleared first, as the body may set it again before suspending.
  handle_.promise().nextFrame = false;
  handle_.resume();
  if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wakeTime = time().exactNow() + seconds;
}

}  // namespace eng
