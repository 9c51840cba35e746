/*
 * Builds animation clips and samples them. Adding a curve checks its keys, prepares its rotations
 * and notes which earlier curve has the same key times. Playback then works in two steps: `locate`
 * turns a clip time into a key pair and a blend, and the sample methods mix the two keys at that
 * place, so one place can serve many curves.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/transform.h"
#include "engine/math/portable_math.h"

namespace eng {

namespace {

const char* propertyName(AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::localPosition:
      return "localPosition";
    case AnimatedProperty::localEulerAngles:
      return "localEulerAngles";
    case AnimatedProperty::localScale:
      return "localScale";
  }
  return "?";
}

// Slerp weights need the angle of each key pair; it is fixed, so it is
// worked out here once instead of on every frame of every fighter.
void addRotation(AnimationClip::Curve& curve, glm::quat q) {
  if (!curve.rotations.empty()) {
    const glm::quat& previous = curve.rotations.back();
    // A quaternion and its negative are the same rotation; picking the sign nearer the previous
    // key makes the blend take the short way round.
    if (glm::dot(previous, q) < 0.0f) q = -q;
    // Rounding can push the dot product just above 1, where the arc cosine is undefined. For a 90
    // degree turn the stored angle is half of it, 0.785, and the inverse sine 1.414. Below 1e-4 a
    // zero is stored instead, which tells `sampleRotation` not to use the sine weights.
    const float angle = eng::acos(std::min(1.0f, glm::dot(previous, q)));
    curve.arcs.emplace_back(angle, angle > 1e-4f ? 1.0f / eng::sin(angle) : 0.0f);
  }
  curve.rotations.push_back(q);
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  // Written as a negation so that NaN is refused too.
  if (!(length_ > 0.0f) || !std::isfinite(length_))
    throw std::invalid_argument("animation clip \"" + name_ + "\": length must be above 0");
}

AnimationClip& AnimationClip::addCurve(std::string path, AnimatedProperty property,
                                       const std::vector<Keyframe>& keys) {
  // Filled locally and added to the clip only at the end, so a refused curve leaves the clip as it
  // was.
  Curve curve;
  curve.path = std::move(path);
  curve.property = property;
  // Worded only when a curve is refused: a fighter's clips hold hundreds.
  auto where = [&] {
    return "animation clip \"" + name_ + "\", curve \"" + curve.path + "\" " + propertyName(property) + ": ";
  };
  if (keys.empty()) throw std::invalid_argument(where() + "no keyframes");
  for (const Keyframe& k : keys) {
    if (!(k.time >= 0.0f && k.time <= length_))
      throw std::invalid_argument(where() + "keyframe time " + std::to_string(k.time) + " lies outside the clip");
    // Strictly rising times also keep the division in `locate` from having a zero divisor.
    if (!curve.times.empty() && k.time <= curve.times.back())
      throw std::invalid_argument(where() + "keyframe times must rise (" + std::to_string(k.time) + " after " +
                                  std::to_string(curve.times.back()) + ")");
    curve.times.push_back(k.time);
    curve.values.push_back(k.value);
    if (property == AnimatedProperty::localEulerAngles) addRotation(curve, quatFromEuler(k.value));
  }
  // A fighter's clip keys every joint at the same moments: one search a
  // frame then serves the whole rig.
  auto same = std::find_if(curves_.begin(), curves_.end(), [&](const Curve& c) { return c.times == curve.times; });
  // With no match the search ends at the current size, which is the index this curve is about to
  // get, so it refers to itself. This must therefore run before the push.
  curve.keys = static_cast<std::uint32_t>(same - curves_.begin());
  curves_.push_back(std::move(curve));
  return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string function) {
  if (function.empty()) throw std::invalid_argument("animation clip \"" + name_ + "\": an event has no function name");
  if (!(time >= 0.0f && time <= length_))
    throw std::invalid_argument("animation clip \"" + name_ + "\": event \"" + function + "\" at " +
                                std::to_string(time) + " lies outside the clip");
  // An event at an already used time goes after the ones there, so equal times keep the order in
  // which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{time, std::move(function)});
  return *this;
}

AnimationClip::Place AnimationClip::locate(std::size_t curve, float time) const {
  const std::vector<float>& times = curves_[curve].times;
  if (times.size() == 1 || time <= times.front()) return {0, 0.0f};
  // Returns the last pair with a full blend rather than the last key, so that `key + 1` stays in
  // range.
  if (time >= times.back()) return {static_cast<std::uint32_t>(times.size() - 2), 1.0f};
  // With keys at 0, 0.2, 0.35 and 0.5, time 0.275 gives pair 1 and blend 0.075 / 0.15 = 0.5.
  const auto i = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
  return {static_cast<std::uint32_t>(i), (time - times[i]) / (times[i + 1] - times[i])};
}

glm::vec3 AnimationClip::sampleVector(std::size_t curve, Place at) const {
  const Curve& c = curves_[curve];
  // A single key has no pair, so the place is ignored.
  if (c.values.size() == 1) return c.values[0];
  return glm::mix(c.values[at.key], c.values[at.key + 1], at.blend);
}

glm::quat AnimationClip::sampleRotation(std::size_t curve, Place at) const {
  const Curve& c = curves_[curve];
  if (c.rotations.size() == 1) return c.rotations[0];
  const glm::quat& a = c.rotations[at.key];
  const glm::quat& b = c.rotations[at.key + 1];
  const glm::vec2 arc = c.arcs[at.key];
  const float blend = at.blend;
  // For nearly equal keys a straight mix, normalised, stands in for the arc.
  if (arc.y == 0.0f) return glm::normalize(a * (1.0f - blend) + b * blend);
  // The weights are sin((1 - blend) * angle) / sin(angle) and sin(blend * angle) / sin(angle).
  // Halfway through the 90 degree turn both are about 0.541, and the result keeps unit length
  // without normalising.
  return a * (eng::sin((1.0f - blend) * arc.x) * arc.y) + b * (eng::sin(blend * arc.x) * arc.y);
}

}  // namespace eng
