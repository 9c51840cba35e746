/*
 * Compares the engine's own trigonometric and power functions with the C library in three ways.
 * Sweeps check closeness to the double-precision result, edge cases check NaN, infinity and signed
 * zero, and a short table pins the exact bits. Closeness alone would let two builds differ in the
 * last bit, which is why the pinned table exists beside the sweeps. The last test checks
 * quaternion interpolation against turns about a fixed axis.
 */
#include "engine/math/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Copies the bytes because reading a float through an integer pointer is undefined in C++.
std::uint32_t bitsOf(float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The reference works in double, so its own rounding is negligible next to the float tolerance.
struct Near {
  const char* name;
  float (*portable)(float);
  double (*reference)(double);
  float from;
  float to;
};

// Close to the C library's double result everywhere a fight takes these.
TEST(PortableMath, AgreesWithTheLibraryWithinFloatRounding) {
  const Near cases[] = {
      {"sin", eng::sin, [](double x) { return std::sin(x); }, -1000.0f, 1000.0f},
      {"cos", eng::cos, [](double x) { return std::cos(x); }, -1000.0f, 1000.0f},
      {"tan", eng::tan, [](double x) { return std::tan(x); }, -1.5f, 1.5f},
      {"asin", eng::asin, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
      {"acos", eng::acos, [](double x) { return std::acos(x); }, -1.0f, 1.0f},
      {"exp2", eng::exp2, [](double x) { return std::exp2(x); }, -120.0f, 120.0f},
  };
  constexpr int kSteps = 20001;
  for (const Near& c : cases) {
    for (int i = 0; i < kSteps; ++i) {
      // 20001 points make 20000 gaps, so both ends of the range are tested; for asin and acos
      // those are exactly -1 and 1.
      const float x = c.from + (c.to - c.from) * static_cast<float>(i) / (kSteps - 1);
      const double want = c.reference(x);
      // The tolerance is absolute for results up to 1 and relative above that. At 1024 it allows
      // about 2e-4, since a float cannot hold large values more finely.
      ASSERT_NEAR(c.portable(x), want, 2e-7 * std::max(1.0, std::fabs(want))) << c.name << "(" << x << ")";
    }
  }
}

TEST(PortableMath, Atan2AndPowAgreeWithTheLibrary) {
  for (float y = -3.0f; y <= 3.0f; y += 0.37f) {
    for (float x = -3.0f; x <= 3.0f; x += 0.29f) {
      ASSERT_NEAR(eng::atan2(y, x), std::atan2(double{y}, double{x}), 4e-7) << y << ", " << x;
    }
  }
  for (float base = 0.0f; base <= 4.0f; base += 0.01f) {
    // The float 2.2f differs from this exponent by about 5e-8, which the tolerance also has to
    // absorb.
    const double want = std::pow(double{base}, 2.2);
    ASSERT_NEAR(eng::pow(base, 2.2f), want, 2e-7 * std::max(1.0, want)) << base;
  }
}

TEST(PortableMath, EdgesFollowTheLibrary) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  constexpr float kPi = 3.14159265f;
  EXPECT_TRUE(std::isnan(eng::sin(inf)));
  EXPECT_TRUE(std::isnan(eng::cos(nan)));
  EXPECT_TRUE(std::isnan(eng::asin(1.5f)));
  EXPECT_TRUE(std::isnan(eng::acos(-1.01f)));
  EXPECT_TRUE(std::isnan(eng::pow(-2.0f, 0.5f)));
  EXPECT_FLOAT_EQ(eng::atan2(0.0f, -1.0f), kPi);
  // The sign of zero decides which side of the cut the angle falls on, so -0 gives -pi where +0
  // gives pi.
  EXPECT_FLOAT_EQ(eng::atan2(-0.0f, -1.0f), -kPi);
  EXPECT_FLOAT_EQ(eng::atan2(1.0f, 0.0f), kPi / 2);
  EXPECT_FLOAT_EQ(eng::atan2(inf, -inf), 3 * kPi / 4);
  EXPECT_EQ(eng::atan2(0.0f, 0.0f), 0.0f);
  // Far below the smallest float, about 2^-149, so the result is zero; 200 is past the largest and
  // gives infinity.
  EXPECT_EQ(eng::exp2(-200.0f), 0.0f);
  EXPECT_EQ(eng::exp2(200.0f), inf);
  // A negative base is allowed with a whole exponent, while 0.5 above gives NaN.
  EXPECT_EQ(eng::pow(-2.0f, 3.0f), -8.0f);
  EXPECT_EQ(eng::pow(0.0f, -1.0f), inf);
  EXPECT_EQ(eng::pow(nan, 0.0f), 1.0f);
}

// The very bits, so that the browser build's unit tests, run under node,
// prove it computes what the native build does.
TEST(PortableMath, SameBitsOnEveryPlatform) {
  struct Bits {
    float value;
    std::uint32_t want;
  };
  // Any change to a constant or to the order of operations can move the last bit and fail here,
  // even when the sweeps still pass.
  const Bits cases[] = {
      {eng::sin(0.3f), 0x3e974e6d},      {eng::cos(-2.5f), 0xbf4d17bf},   {eng::tan(100.25f), 0xbe93c34a},
      {eng::sin(12345.678f), 0xbf344b08}, {eng::cos(3.0e6f), 0x3ef49d0b}, {eng::asin(0.7f), 0x3f468073},
      {eng::acos(-0.2f), 0x3fe2d5f3},    {eng::atan2(-0.4f, -1.3f), 0xc035f53f},
      {eng::exp2(-7.3f), 0x3bcfefc4},    {eng::pow(0.35f, 2.2f), 0x3dcb5dd9},
  };
  for (const Bits& c : cases) EXPECT_EQ(bitsOf(c.value), c.want) << c.value;
}

TEST(PortableMath, SlerpMatchesAngleAxisTurns) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::quat from = eng::angleAxis(0.2f, up);
  const glm::quat to = eng::angleAxis(1.4f, up);
  // A quarter of the way from 0.2 to 1.4 is 0.2 + 0.3 = 0.5.
  const glm::quat mid = eng::slerp(from, to, 0.25f);
  const glm::quat want = eng::angleAxis(0.5f, up);
  EXPECT_NEAR(mid.w, want.w, 1e-6f);
  EXPECT_NEAR(mid.y, want.y, 1e-6f);
  // The short way round: the same turn written with the opposite sign.
  const glm::quat flipped = eng::slerp(from, -to, 0.25f);
  // A quaternion and its negative describe the same turn, so only the size of the dot product
  // counts.
  EXPECT_NEAR(std::fabs(glm::dot(flipped, want)), 1.0f, 1e-6f);
}

}  // namespace
