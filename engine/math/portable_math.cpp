/*
 * Evaluates trigonometry, exponentials and logarithms in double by shrinking the argument and
 * summing a short series, then rounds to float at the end. sin, cos and tan share reduce(), whose
 * quadrant picks the series and sign. The inverse functions go through atanPositive(), while pow()
 * chains log2Positive() into exp2Double(). The helpers do not check for NaN, so the public
 * functions deal with it first.
 */
#include "engine/math/portable_math.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPiOver2 = 1.57079632679489661923;
constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kTwoPi = 6.28318530717958647692;
// pi/2 split so that k * kPiOver2High stays exact for every k the reduction makes.
constexpr double kPiOver2High = 1.57079632673412561417;
// The part of pi/2 that the high constant leaves out, subtracted separately so the remainder keeps
// its low bits.
constexpr double kPiOver2Low = 6.07710050650619224932e-11;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLog2e = 1.44269504088896340736;
constexpr double kSqrtHalf = 0.70710678118654752440;
// Adding and taking away 1.5 * 2^52 rounds a double to the nearest whole number.
constexpr double kRounder = 6755399441055744.0;
// Keeps k in reduce() to about 636,620 at most; larger arguments lose their whole turns to fmod
// first.
constexpr double kLargestReducible = 1e6;

// Ties go to the even neighbour, so 2.5 gives 2. The two operations must stay in this order: a
// compiler allowed to regroup floating-point sums would reduce them to x.
double roundNearest(double x) { return (x + kRounder) - kRounder; }

float notANumber() { return std::numeric_limits<float>::quiet_NaN(); }

// Taylor series on |r| <= pi/4, where they converge well past float precision.
double sinNear(double r) {
  const double r2 = r * r;
  return r + r * r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
                       r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800))))));
}

double cosNear(double r) {
  const double r2 = r * r;
  return 1.0 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 +
                   r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200)))))));
}

// x less a whole number of quarter turns, and which quarter it lands in.
struct Quarter {
  double rest;
  int quadrant;
};

Quarter reduce(double x) {
  if (std::fabs(x) > kLargestReducible) x = std::fmod(x, kTwoPi);
  // For x = 4, x * 2/pi is 2.546, so k = 3, the rest is 4 - 4.7124 = -0.7124 and sin returns
  // -cos(-0.7124) = -0.7568. Masking with 3 also works for negative k: -1 becomes quadrant 3.
  const double k = roundNearest(x * kTwoOverPi);
  return {(x - k * kPiOver2High) - k * kPiOver2Low, static_cast<int>(static_cast<long long>(k) & 3)};
}

// atan on [0, inf]: folded under 1, then halved twice (tan(a/2) = t / (1 + sqrt(1 + t^2)))
// to below tan(pi/16), where its series needs only a few terms.
double atanPositive(double x) {
  const bool folded = x > 1.0;
  // Uses atan(x) = pi/2 - atan(1/x); infinity folds to 0 and so comes out as pi/2.
  if (folded) x = 1.0 / x;
  // Each line halves the angle, which the factor 4 below makes up for: x = 1 becomes 0.4142, then
  // 0.1989, whose atan is pi/16.
  x = x / (1.0 + std::sqrt(1.0 + x * x));
  x = x / (1.0 + std::sqrt(1.0 + x * x));
  const double x2 = x * x;
  const double series = x * (1.0 + x2 * (-1.0 / 3 + x2 * (1.0 / 5 + x2 * (-1.0 / 7 + x2 * (1.0 / 9 +
                             x2 * (-1.0 / 11 + x2 * (1.0 / 13 + x2 * (-1.0 / 15))))))));
  const double angle = 4.0 * series;
  return folded ? kPiOver2 - angle : angle;
}

double exp2Double(double x) {
  // These limits answer infinities too, and keep the exponent within int for the cast below.
  if (x > 1024.0) return std::numeric_limits<double>::infinity();
  if (x < -1074.0) return 0.0;
  // For x = 3.75, whole is 4 and f is -0.25 ln 2 = -0.1733, so e = 0.8409 and ldexp scales it by
  // 16 to 13.454.
  const double whole = roundNearest(x);
  const double f = (x - whole) * kLn2;  // |f| <= ln 2 / 2
  const double e = 1.0 + f * (1.0 + f * (1.0 / 2 + f * (1.0 / 6 + f * (1.0 / 24 + f * (1.0 / 120 +
                   f * (1.0 / 720 + f * (1.0 / 5040 + f * (1.0 / 40320 + f * (1.0 / 362880)))))))));
  return std::ldexp(e, static_cast<int>(whole));
}

// log2 of a positive finite x: its exponent plus the log of a mantissa near 1,
// from ln m = 2 atanh((m - 1) / (m + 1)).
double log2Positive(double x) {
  int exponent = 0;
  double m = std::frexp(x, &exponent);
  // frexp returns m in [0.5, 1). Doubling the low part centres m around 1, so s stays within about
  // 0.172 and the series can be short. For x = 8, m = 0.5 with exponent 4 becomes 1 with exponent
  // 3, giving exactly 3.
  if (m < kSqrtHalf) {
    m *= 2.0;
    --exponent;
  }
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  const double ln = 2.0 * s * (1.0 + s2 * (1.0 / 3 + s2 * (1.0 / 5 + s2 * (1.0 / 7 + s2 * (1.0 / 9 +
                    s2 * (1.0 / 11 + s2 * (1.0 / 13 + s2 * (1.0 / 15 + s2 * (1.0 / 17)))))))));
  return exponent + ln * kLog2e;
}

}  // namespace

float sin(float x) {
  if (!std::isfinite(x)) return notANumber();
  const Quarter q = reduce(x);
  switch (q.quadrant) {
    case 0: return static_cast<float>(sinNear(q.rest));
    case 1: return static_cast<float>(cosNear(q.rest));
    case 2: return static_cast<float>(-sinNear(q.rest));
    default: return static_cast<float>(-cosNear(q.rest));
  }
}

float cos(float x) {
  if (!std::isfinite(x)) return notANumber();
  const Quarter q = reduce(x);
  switch (q.quadrant) {
    case 0: return static_cast<float>(cosNear(q.rest));
    case 1: return static_cast<float>(-sinNear(q.rest));
    case 2: return static_cast<float>(-cosNear(q.rest));
    default: return static_cast<float>(sinNear(q.rest));
  }
}

float tan(float x) {
  if (!std::isfinite(x)) return notANumber();
  const Quarter q = reduce(x);
  const double s = sinNear(q.rest);
  const double c = cosNear(q.rest);
  // A quarter turn changes tan into -1/tan; after a half turn the signs of sine and cosine cancel,
  // so only odd or even matters.
  return static_cast<float>(q.quadrant % 2 == 0 ? s / c : -c / s);
}

float asin(float x) {
  const double a = std::fabs(x);
  // Written so that NaN fails the test as well.
  if (!(a <= 1.0)) return notANumber();
  // Factoring 1 - a^2 avoids losing digits near 1. At a = 1 the division gives infinity, which
  // atanPositive() turns into pi/2.
  return static_cast<float>(std::copysign(atanPositive(a / std::sqrt((1.0 - a) * (1.0 + a))), x));
}

float acos(float x) {
  if (!(std::fabs(x) <= 1.0f)) return notANumber();
  const double d = x;
  // The half-angle form holds over the whole range: x = 0 gives 2 * atan(1) = pi/2, and x = -1
  // gives infinity and so pi.
  return static_cast<float>(2.0 * atanPositive(std::sqrt((1.0 - d) / (1.0 + d))));
}

float atan2(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return notANumber();
  const double ay = std::fabs(y);
  const double ax = std::fabs(x);
  double angle = 0.0;
  // Infinity over infinity would be NaN, so the diagonal is set by hand.
  if (std::isinf(ax) && std::isinf(ay)) angle = kPi / 4;
  else if (ax == 0.0) angle = ay == 0.0 ? 0.0 : kPiOver2;
  else angle = atanPositive(ay / ax);
  // signbit, unlike x < 0, also counts -0 as the left side. For y = -1, x = -1, pi/4 becomes 3pi/4
  // here and -3pi/4 once y's sign is applied.
  if (std::signbit(x)) angle = kPi - angle;
  return static_cast<float>(std::copysign(angle, y));
}

float exp2(float x) {
  if (std::isnan(x)) return x;
  return static_cast<float>(exp2Double(x));
}

float pow(float base, float exponent) {
  // Has to precede the NaN test, since these cases give 1 even when the other argument is NaN.
  if (exponent == 0.0f || base == 1.0f) return 1.0f;
  if (std::isnan(base) || std::isnan(exponent)) return notANumber();
  const bool whole = exponent == std::floor(exponent);
  if (base < 0.0f && !whole) return notANumber();
  // The sign is set aside until the end: (-2)^3 is worked out as 8, then negated because 3 is odd.
  const double magnitude = std::fabs(base);
  double result = 0.0;
  // Zero and infinity are answered here because log2Positive() takes only positive finite values.
  if (magnitude == 0.0) result = exponent > 0.0f ? 0.0 : std::numeric_limits<double>::infinity();
  else if (std::isinf(magnitude)) result = exponent > 0.0f ? std::numeric_limits<double>::infinity() : 0.0;
  else result = exp2Double(exponent * log2Positive(magnitude));
  const bool odd = base < 0.0f && std::fmod(static_cast<double>(exponent), 2.0) != 0.0;
  return static_cast<float>(odd ? -result : result);
}

// The angle is in radians, and the axis must have unit length for the result to be a unit
// quaternion.
glm::quat angleAxis(float angle, glm::vec3 axis) {
  const float half = angle * 0.5f;
  const float s = eng::sin(half);
  return glm::quat(eng::cos(half), axis.x * s, axis.y * s, axis.z * s);
}

glm::quat slerp(glm::quat a, glm::quat b, float t) {
  float cosTheta = glm::dot(a, b);
  // b and -b are the same rotation; the one with a positive dot product lies on the shorter arc.
  if (cosTheta < 0.0f) {
    b = -b;
    cosTheta = -cosTheta;
  }
  // Nearly the same rotation: a straight blend avoids dividing by sin of almost 0.
  if (cosTheta > 1.0f - std::numeric_limits<float>::epsilon()) {
    return glm::quat(glm::mix(a.w, b.w, t), glm::mix(a.x, b.x, t), glm::mix(a.y, b.y, t), glm::mix(a.z, b.z, t));
  }
  const float angle = eng::acos(cosTheta);
  return (eng::sin((1.0f - t) * angle) * a + eng::sin(t * angle) * b) / eng::sin(angle);
}

}  // namespace eng
