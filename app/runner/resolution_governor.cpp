/*
 * Averages frame times over windows of kWindow frames and moves the drawing ratio between two
 * bounds, which follow from screen size and device ratio.
 */
#include "app/runner/resolution_governor.h"

#include <algorithm>
#include <cmath>

float ResolutionGovernor::highest() const {
  const double area = std::max(1.0, static_cast<double>(css_.x) * css_.y);
  // For 1920 by 1080 CSS pixels this gives about 1.006.
  const float budget = static_cast<float>(std::sqrt(kPixelBudget / area));
  return std::min({device_, kMostPixelsPerCss, budget});
}

// Falls below 1 along with highest(), so the bounds never cross.
float ResolutionGovernor::lowest() const { return std::min(highest(), 1.0f); }

void ResolutionGovernor::setScreen(glm::vec2 cssSize, float deviceRatio) {
  css_ = glm::max(cssSize, glm::vec2(1.0f));
  device_ = deviceRatio > 0.0f ? deviceRatio : 1.0f;
  // The first screen starts at the highest ratio; later ones keep the ratio reached, within the
  // new bounds.
  ratio_ = placed_ ? std::clamp(ratio_, lowest(), highest()) : highest();
  placed_ = true;
}

void ResolutionGovernor::frameShown(double seconds) {
  sum_ += seconds;
  if (++frames_ < kWindow) return;
  const double mean = sum_ / frames_;
  sum_ = 0.0;
  frames_ = 0;
  if (mean > kLongFrame) {
    quickWindows_ = 0;
    ratio_ = std::max(lowest(), ratio_ * 0.85f);
  } else if (mean < kQuickFrame && ++quickWindows_ >= kQuickWindowsToRise) {
    quickWindows_ = 0;
    ratio_ = std::min(highest(), ratio_ * 1.1f);
  }
}
