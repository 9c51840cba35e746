/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. A table groups the
 * curves into in, out and in-out families and drives the symmetry checks, so a known value of one
 * curve also constrains its siblings. The ends are compared exactly, the points between them
 * within a small tolerance. Spring and punch belong to no family and get a check of their own
 * shape.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using eng::EaseType;

struct Family {
  const char* name;
  EaseType in;
  EaseType out;
  EaseType inOut;
};

const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {"quad", EaseType::easeInQuad, EaseType::easeOutQuad, EaseType::easeInOutQuad},
      {"cubic", EaseType::easeInCubic, EaseType::easeOutCubic, EaseType::easeInOutCubic},
      {"quart", EaseType::easeInQuart, EaseType::easeOutQuart, EaseType::easeInOutQuart},
      {"quint", EaseType::easeInQuint, EaseType::easeOutQuint, EaseType::easeInOutQuint},
      {"sine", EaseType::easeInSine, EaseType::easeOutSine, EaseType::easeInOutSine},
      {"expo", EaseType::easeInExpo, EaseType::easeOutExpo, EaseType::easeInOutExpo},
      {"circ", EaseType::easeInCirc, EaseType::easeOutCirc, EaseType::easeInOutCirc},
      {"bounce", EaseType::easeInBounce, EaseType::easeOutBounce, EaseType::easeInOutBounce},
      {"back", EaseType::easeInBack, EaseType::easeOutBack, EaseType::easeInOutBack},
      {"elastic", EaseType::easeInElastic, EaseType::easeOutElastic, EaseType::easeInOutElastic},
  };
  return all;
}

// The curves are listed by hand, so a new one reaches the end-point test only once it is added
// here or to families().
std::vector<EaseType> allTypes() {
  std::vector<EaseType> types = {EaseType::linear, EaseType::spring, EaseType::punch};
  for (const Family& f : families()) types.insert(types.end(), {f.in, f.out, f.inOut});
  return types;
}

TEST(Ease, EndPointsAreExact) {
  for (EaseType type : allTypes()) {
    // Punch swings out and returns, so it ends where it began.
    const float end = type == EaseType::punch ? 0.0f : 1.0f;
    // Exact equality matters because a formula alone may miss the ends: 2^(10(t - 1)), which
    // matches easeInExpo at 0.25, gives about 0.001 at t = 0.
    EXPECT_EQ(eng::ease(type, 0.0f), 0.0f) << static_cast<int>(type);
    EXPECT_EQ(eng::ease(type, 1.0f), end) << static_cast<int>(type);
    // Outside 0..1 it holds at the ends.
    EXPECT_EQ(eng::ease(type, -0.5f), 0.0f) << static_cast<int>(type);
    EXPECT_EQ(eng::ease(type, 3.0f), end) << static_cast<int>(type);
  }
}

// EaseType{} is the enumerator with value zero, so putting another type ahead of easeInQuad would
// change what a zero-initialised field selects.
TEST(Ease, FirstTypeIsEaseInQuad) { EXPECT_EQ(EaseType{}, EaseType::easeInQuad); }

struct Point {
  EaseType type;
  float t;
  float expected;
};

TEST(Ease, KnownValues) {
  // Two rows worked out: easeOutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and easeInBounce at 0.75
  // is 1 minus easeOutBounce at 0.25, 1 - 0.4726562 = 0.5273438.
  const Point points[] = {
      {EaseType::linear, 0.3f, 0.3f},
      {EaseType::easeInQuad, 0.25f, 0.0625f},
      {EaseType::easeOutQuad, 0.25f, 0.4375f},
      {EaseType::easeInCubic, 0.5f, 0.125f},
      {EaseType::easeOutCubic, 0.25f, 0.578125f},
      {EaseType::easeInQuart, 0.5f, 0.0625f},
      {EaseType::easeOutQuart, 0.25f, 0.6835938f},
      {EaseType::easeInQuint, 0.5f, 0.03125f},
      {EaseType::easeOutQuint, 0.25f, 0.7626953f},
      {EaseType::easeInSine, 0.5f, 0.2928932f},
      {EaseType::easeOutSine, 0.25f, 0.3826834f},
      {EaseType::easeInExpo, 0.25f, 0.0055243f},
      {EaseType::easeOutExpo, 0.5f, 0.96875f},
      {EaseType::easeInCirc, 0.5f, 0.1339746f},
      {EaseType::easeOutCirc, 0.25f, 0.6614378f},
      {EaseType::easeOutBounce, 0.25f, 0.4726562f},
      {EaseType::easeOutBounce, 0.5f, 0.765625f},
      {EaseType::easeInBounce, 0.75f, 0.5273438f},
      {EaseType::easeInBack, 0.5f, -0.0876975f},
      {EaseType::easeOutBack, 0.5f, 1.0876975f},
      {EaseType::easeInOutBack, 0.25f, -0.0996818f},
      {EaseType::easeInOutBack, 0.75f, 1.0996818f},
      {EaseType::easeInElastic, 0.5f, -0.015625f},
      {EaseType::easeOutElastic, 0.5f, 1.015625f},
      {EaseType::easeOutElastic, 0.25f, 0.9116117f},
      {EaseType::spring, 0.5f, 1.0510158f},
      {EaseType::punch, 0.25f, -0.1530931f},
  };
  for (const Point& p : points)
    EXPECT_NEAR(eng::ease(p.type, p.t), p.expected, 2e-6f) << static_cast<int>(p.type) << " at " << p.t;
}

// Out is in played backwards, and in-out is in over the first half and out
// over the second; back's in-out overshoots harder, so it is checked above.
TEST(Ease, FamiliesMirrorThemselves) {
  for (const Family& f : families()) {
    EXPECT_NEAR(eng::ease(f.inOut, 0.5f), 0.5f, 1e-6f) << f.name;
    for (int i = 1; i < 40; ++i) {
      const float t = static_cast<float>(i) / 40.0f;
      EXPECT_NEAR(eng::ease(f.out, t), 1.0f - eng::ease(f.in, 1.0f - t), 2e-5f) << f.name << " at " << t;
      EXPECT_NEAR(eng::ease(f.inOut, t), 1.0f - eng::ease(f.inOut, 1.0f - t), 2e-5f) << f.name << " at " << t;
      // Half of easeInBack at 0.5 is about -0.044, while easeInOutBack at 0.25 is about -0.100, so
      // the halving rule cannot hold for back.
      if (t < 0.5f && f.inOut != EaseType::easeInOutBack) {
        // The first half runs at double speed and half height: for quad at 0.25, 0.5 * (0.5 * 0.5)
        // = 0.125.
        EXPECT_NEAR(eng::ease(f.inOut, t), 0.5f * eng::ease(f.in, 2.0f * t), 2e-5f) << f.name << " at " << t;
      }
    }
  }
}

TEST(Ease, SpringOvershootsAndSettlesWhilePunchComesBack) {
  float springPeak = 0.0f;
  float punchPeak = 0.0f;
  for (int i = 0; i <= 200; ++i) {
    const float t = static_cast<float>(i) / 200.0f;
    springPeak = std::max(springPeak, eng::ease(EaseType::spring, t));
    punchPeak = std::max(punchPeak, eng::ease(EaseType::punch, t));
  }
  EXPECT_GT(springPeak, 1.02f);
  // Near the end the swing must already have died down, rather than being cut off by the exact
  // value at t = 1.
  EXPECT_NEAR(eng::ease(EaseType::spring, 0.95f), 1.0f, 0.02f);
  EXPECT_GT(punchPeak, 0.5f);
  EXPECT_NEAR(eng::ease(EaseType::punch, 0.95f), 0.0f, 0.01f);
}

}  // namespace
