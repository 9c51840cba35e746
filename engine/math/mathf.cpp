/*
 * Eases, wraps and steps numbers without keeping any state: the spring speed of smoothDamp() lives
 * in the caller's variable. Angles build on repeat(), which deltaAngle() folds into a signed turn.
 * smoothDampAngle() adds that turn to the current angle and hands the sum to smoothDamp() as the
 * target.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace eng {

namespace {

constexpr float kMinSmoothTime = 0.0001f;
constexpr float kTolerance = 1e-5f;

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // A frame without elapsed time leaves both the value and the velocity as they were.
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A cheap stand-in for exp(-x), accurate enough over a frame.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // Clamping the distance still to go is what limits the speed.
  float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
  float change = std::clamp(current - target, -maxChange, maxChange);
  float limitedTarget = current - change;

  float pull = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * pull) * decay;
  float next = limitedTarget + (change + pull) * decay;

  // Equal flags mean the step passed the target: from above, a next below it gives false and
  // false. Snapping also clears the velocity, or the next frame would carry on past it.
  bool wasBelow = target - current > 0.0f;
  bool nowAbove = next > target;
  if (wasBelow == nowAbove) {
    next = target;
    velocity = 0.0f;
  }
  return next;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // The result is not wrapped: from 350 toward 10 the target becomes 370.
  return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float deltaAngle(float a, float b) {
  // From 10 to 350 the difference 340 exceeds 180 and becomes -20.
  float delta = repeat(b - a, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float repeat(float t, float length) {
  // The negated test also sends a NaN length to 0.
  if (!(length > 0.0f)) return 0.0f;
  float wrapped = std::fmod(t, length);
  if (wrapped < 0.0f) wrapped += length;
  // A tiny negative t wraps to just under length, which rounds to length itself.
  return wrapped >= length ? 0.0f : wrapped;
}

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * clamp01(t); }

float moveTowards(float current, float target, float maxDistanceDelta) {
  float gap = target - current;
  if (std::abs(gap) <= maxDistanceDelta) return target;
  return current + (gap > 0.0f ? maxDistanceDelta : -maxDistanceDelta);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
  glm::vec3 gap = target - current;
  float distance = glm::length(gap);
  // With a negative step, a distance of 0 fails the first test and would be divided by below.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + gap * (maxDistanceDelta / distance);
}

bool approximately(float a, float b) {
  return std::abs(a - b) <= kTolerance * std::max({1.0f, std::abs(a), std::abs(b)});
}

}  // namespace eng
