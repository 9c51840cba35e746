/*
 * Maps a tween's normalised time to its eased progress. ease() settles both ends itself and hands
 * the curve formulas only values strictly between 0 and 1, a range the square roots of the circ
 * curves depend on. An out curve is its in curve run from the other end, 1 - in(1 - t), and an
 * in-out curve joins two half-size pieces at 0.5. Nothing here keeps state between calls.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/portable_math.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // about a 10 % overshoot
// Each half of the in-out curve is drawn at half height, so it gets a larger constant, about 2.59,
// to keep a visible overshoot.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// With amplitude 1 the wave starts a quarter period in, so it leaves 0 smoothly.
constexpr float kElasticShift = kElasticPeriod / 4.0f;
// Radians per unit of t: a full wave every 0.3, so a little over three waves in a run.
constexpr float kElasticFrequency = 2.0f * kPi / kElasticPeriod;

// 7.5625 is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75. The later arcs are the
// same parabola with its low point moved to 0.75, 0.9375 and 0.984375, which makes each rebound a
// quarter as deep as the one before.
float outBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

float inOutBounce(float t) {
  return t < 0.5f ? inBounce(2.0f * t) * 0.5f : outBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

// s sets how far the curve dips below 0 first: with kBack, t = 0.5 gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
float inBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

float outBack(float t) {
  t -= 1.0f;
  return t * t * ((kBack + 1.0f) * t + kBack) + 1.0f;
}

float inOutBack(float t) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * inBack(t, kBackInOut);
  t -= 2.0f;
  return 0.5f * (t * t * ((kBackInOut + 1.0f) * t + kBackInOut) + 2.0f);
}

float inElastic(float t) {
  // Time now runs from -1 to 0. At 0 the power is 1 and the sine stands at -1, a quarter wave
  // back, so the leading minus makes the curve end at 1.
  t -= 1.0f;
  return -eng::exp2(10.0f * t) * eng::sin((t - kElasticShift) * kElasticFrequency);
}

float outElastic(float t) {
  return eng::exp2(-10.0f * t) * eng::sin((t - kElasticShift) * kElasticFrequency) + 1.0f;
}

float inOutElastic(float t) {
  t = 2.0f * t - 1.0f;
  // At the middle t is 0 and the wave is -1, so both formulas below give 0.5 and the halves join
  // without a step.
  const float wave = eng::sin((t - kElasticShift) * kElasticFrequency);
  if (t < 0.0f) return -0.5f * eng::exp2(10.0f * t) * wave;
  return 0.5f * eng::exp2(-10.0f * t) * wave + 1.0f;
}

float inExpo(float t) { return eng::exp2(10.0f * (t - 1.0f)); }

float outExpo(float t) { return 1.0f - eng::exp2(-10.0f * t); }

float inOutExpo(float t) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * eng::exp2(10.0f * (t - 1.0f));
  return 0.5f * (2.0f - eng::exp2(-10.0f * (t - 1.0f)));
}

float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float outCirc(float t) {
  t -= 1.0f;
  return std::sqrt(1.0f - t * t);
}

float inOutCirc(float t) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - t * t));
  t -= 2.0f;
  return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}

float power(float t, int n) {
  // n counts the factors and should be at least 1; n = 3 multiplies twice, and anything below 1
  // acts like 1.
  float p = t;
  while (--n > 0) p *= t;
  return p;
}

float outPower(float t, int n) { return 1.0f - power(1.0f - t, n); }

// In-out of a power curve: the in curve on the first half, its mirror on the second.
float inOutPower(float t, int n) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * power(t, n);
  // For n = 3 and an original t of 0.75, t is 1.5 here and the result is 1 - 0.5 * 0.125 = 0.9375.
  return 1.0f - 0.5f * power(2.0f - t, n);
}

float spring(float t) {
  // The swing dies out as the power of 1 - t goes to 0, while the last factor falls from 2.2 to 1,
  // so the curve settles on 1.
  return (eng::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * eng::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
}

float punch(float t) {
  // Without the quarter-wave shift of the elastic curves the sine starts at 0; the first swing
  // peaks at about 0.6 near t = 0.07.
  return eng::exp2(-10.0f * t) * eng::sin(t * kElasticFrequency);
}

}  // namespace

float ease(EaseType type, float t) {
  // The end points are exact for every curve, NaN counting as the start:
  // the expo and elastic formulas alone never quite land, and rounding
  // leaves others a hair off, which would show as a target missed.
  if (!(t > 0.0f)) return 0.0f;
  // The punch formula still stands at about 0.0008 when t is 1, so its return to 0 is set here.
  if (t >= 1.0f) return type == EaseType::punch ? 0.0f : 1.0f;
  switch (type) {
    case EaseType::easeInQuad: return t * t;
    case EaseType::easeOutQuad: return t * (2.0f - t);
    case EaseType::easeInOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case EaseType::easeInCubic: return t * t * t;
    case EaseType::easeOutCubic: return outPower(t, 3);
    case EaseType::easeInOutCubic: return inOutPower(t, 3);
    case EaseType::easeInQuart: return t * t * t * t;
    case EaseType::easeOutQuart: return outPower(t, 4);
    case EaseType::easeInOutQuart: return inOutPower(t, 4);
    case EaseType::easeInQuint: return t * t * t * t * t;
    case EaseType::easeOutQuint: return outPower(t, 5);
    case EaseType::easeInOutQuint: return inOutPower(t, 5);
    case EaseType::easeInSine: return 1.0f - eng::cos(t * kPi * 0.5f);
    case EaseType::easeOutSine: return eng::sin(t * kPi * 0.5f);
    case EaseType::easeInOutSine: return 0.5f * (1.0f - eng::cos(kPi * t));
    case EaseType::easeInExpo: return inExpo(t);
    case EaseType::easeOutExpo: return outExpo(t);
    case EaseType::easeInOutExpo: return inOutExpo(t);
    case EaseType::easeInCirc: return inCirc(t);
    case EaseType::easeOutCirc: return outCirc(t);
    case EaseType::easeInOutCirc: return inOutCirc(t);
    case EaseType::easeInBounce: return inBounce(t);
    case EaseType::easeOutBounce: return outBounce(t);
    case EaseType::easeInOutBounce: return inOutBounce(t);
    case EaseType::easeInBack: return inBack(t, kBack);
    case EaseType::easeOutBack: return outBack(t);
    case EaseType::easeInOutBack: return inOutBack(t);
    case EaseType::easeInElastic: return inElastic(t);
    case EaseType::easeOutElastic: return outElastic(t);
    case EaseType::easeInOutElastic: return inOutElastic(t);
    case EaseType::linear: return t;
    case EaseType::spring: return spring(t);
    case EaseType::punch: return punch(t);
  }
  // Reached only by a value that names no enumerator, which then runs linearly.
  return t;
}

}  // namespace eng
