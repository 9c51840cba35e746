/*
 * Turns the impacts on screen into camera shake and flashes. update() rebuilds everything per
 * call: it carries over first-seen times, then derives from each age the summed shake and the list
 * that flashAt() reads.
 */
#include "app/window/impact_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/look/impact.h"

namespace {
constexpr double kShakeSeconds = 0.22;
constexpr double kFlashSeconds = 0.12;
}  // namespace

void ImpactTracker::update(const std::vector<const eng::Impact*>& seen, double now) {
  std::unordered_map<const eng::Impact*, double> kept;
  fresh_.clear();
  shake_ = glm::vec3{0.0f};
  for (const eng::Impact* impact : seen) {
    const auto found = firstSeen_.find(impact);
    const double born = found == firstSeen_.end() ? now : found->second;
    // Only impacts in `seen` are carried over, so one that leaves and returns starts again at age
    // 0.
    kept.emplace(impact, born);
    const double age = now - born;
    if (age < kFlashSeconds)
      fresh_.push_back({impact->transform().position(), impact->reach, static_cast<float>(1.0 - age / kFlashSeconds)});
    if (age < kShakeSeconds) {
      // A quick shudder that dies away; its direction turns with age, so it reads as a jolt, not a slide.
      const auto left = static_cast<float>(1.0 - age / kShakeSeconds);
      const auto phase = static_cast<float>(age * 95.0);
      shake_ += impact->shake * left * left * glm::vec3(std::sin(phase), std::cos(phase * 1.3f), 0.0f);
    }
  }
  firstSeen_ = std::move(kept);
}

float ImpactTracker::flashAt(glm::vec3 point) const {
  float flash = 0.0f;
  // Overlapping flashes do not add up; the strongest wins. At age 0.06 s one gives 0.75 * 0.5 =
  // 0.375.
  for (const Fresh& f : fresh_)
    if (glm::distance(point, f.at) < f.reach) flash = std::max(flash, 0.75f * f.strength);
  return flash;
}
