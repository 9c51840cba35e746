/*
 * Clamps the elapsed time, then splits it into the fewest equal steps within the limit.
 */
#include "app/runner/frame_steps.h"

#include <algorithm>
#include <cmath>

FrameSteps::Plan FrameSteps::plan(double elapsedSeconds) const {
  const double owed = std::clamp(elapsedSeconds, 0.0, longestStep_ * mostSteps_);
  // The small subtraction keeps a rounding error from adding a step; no elapsed time still gives
  // one step, of zero length.
  const int count = std::max(1, static_cast<int>(std::ceil(owed / longestStep_ - 1e-9)));
  return {count, owed / count};
}
