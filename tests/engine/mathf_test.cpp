/*
 * Steps the float and vector helpers through scripted inputs and checks what must hold on the way
 * as well as the final value. The two damping suites run a simulated frame loop: each call takes
 * the previous position, updates the caller's velocity in place, and its result becomes the next
 * call's input. Because of that, position and velocity have to be carried together from frame to
 * frame. The remaining tests are single calls at the points where wrapping, clamping or rounding
 * could go wrong.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An infinite maxSpeed means no limit, and the table also holds a smoothTime of zero, which must
// neither divide by zero nor stall.
struct DampCase {
  float from;
  float to;
  float smoothTime;
  float maxSpeed;
};

class MathfSmoothDamp : public testing::TestWithParam<DampCase> {};

TEST_P(MathfSmoothDamp, ArrivesWithoutOvershoot) {
  const DampCase c = GetParam();
  float current = c.from;
  float velocity = 0.0f;
  // Multiplying by this sign lets the same two assertions serve rising and falling moves. From 5
  // to -3 it is -1, so a step to 4 gives 1 for progress and -7 for the distance past the target.
  const float direction = c.to > c.from ? 1.0f : -1.0f;
  // Thirty simulated seconds leave room for the slowest cases: 100 units at 20 per second need at
  // least five seconds.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    float next = eng::smoothDamp(current, c.to, velocity, c.smoothTime, kFrame, c.maxSpeed);
    // Checked first, since a NaN would also fail the next comparison and be reported as a
    // backwards move.
    ASSERT_TRUE(std::isfinite(next) && std::isfinite(velocity)) << "frame " << frame;
    ASSERT_GE((next - current) * direction, 0.0f) << "moved backwards at frame " << frame;
    ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at frame " << frame;
    current = next;
  }
  EXPECT_NEAR(current, c.to, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(, MathfSmoothDamp,
                         testing::Values(DampCase{0.0f, 10.0f, 0.3f, INFINITY}, DampCase{5.0f, -3.0f, 1.0f, INFINITY},
                                         DampCase{0.0f, 100.0f, 0.1f, 20.0f}, DampCase{2.0f, 2.5f, 0.0f, INFINITY},
                                         DampCase{-1.0f, 1.0f, 5.0f, INFINITY}));

TEST(Mathf, SmoothDampMaxSpeedHoldsItBack) {
  float free = 0.0f;
  float limited = 0.0f;
  float freeVelocity = 0.0f;
  float limitedVelocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    free = eng::smoothDamp(free, 100.0f, freeVelocity, 0.2f, kFrame);
    limited = eng::smoothDamp(limited, 100.0f, limitedVelocity, 0.2f, kFrame, 10.0f);
  }
  EXPECT_GT(free, 99.0f);
  // One second at 10 units per second allows at most 10, and the half unit is slack. The lower
  // bound below shows that the limit slows the move without blocking it.
  EXPECT_LE(limited, 10.5f);
  EXPECT_GT(limited, 5.0f);
}

TEST(Mathf, SmoothDampZeroFrameTimeChangesNothing) {
  // One start is away from the target and one is on it. A velocity worked out as distance over
  // time would divide by zero here, so both value and velocity must come back exactly as given.
  for (float current : {3.0f, 7.0f}) {
    float velocity = 2.5f;
    EXPECT_EQ(eng::smoothDamp(current, 7.0f, velocity, 0.3f, 0.0f), current);
    EXPECT_EQ(velocity, 2.5f);
    EXPECT_EQ(eng::smoothDampAngle(current, 7.0f, velocity, 0.3f, 0.0f), current);
    EXPECT_EQ(velocity, 2.5f);
  }
}

struct AngleCase {
  float from;
  float to;
  float direction;
};

class MathfSmoothDampAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(MathfSmoothDampAngle, TurnsTheShortWay) {
  const AngleCase c = GetParam();
  float current = c.from;
  float velocity = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    float next = eng::smoothDampAngle(current, c.to, velocity, 0.2f, kFrame);
    ASSERT_GE((next - current) * c.direction, 0.0f) << "turned the long way at frame " << frame;
    current = next;
  }
  // The angle is not wrapped while it turns, so 350 to 10 ends near 370. It is therefore compared
  // through deltaAngle, and the next check rules out a needless full turn.
  EXPECT_NEAR(eng::deltaAngle(current, c.to), 0.0f, 1e-3f);
  EXPECT_LT(std::abs(current - c.from), 180.0f);
}

INSTANTIATE_TEST_SUITE_P(, MathfSmoothDampAngle,
                         testing::Values(AngleCase{350.0f, 10.0f, 1.0f}, AngleCase{10.0f, 350.0f, -1.0f},
                                         AngleCase{-170.0f, 170.0f, -1.0f}, AngleCase{720.0f, 90.0f, 1.0f}));

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
  struct Case {
    float a, b, expected;
  };
  // Half turns come out as +180 from either side, and 190 becomes -170. The last row matters
  // because -1e-7 plus 360 rounds to 360 in a float, which must still count as no turn.
  const Case cases[] = {{0, 90, 90},    {90, 0, -90},   {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
                        {180, 0, 180},  {0, -180, 180}, {0, 190, -170}, {0, 540, 180},  {720, 30, 30},
                        {-90, 90, 180}, {45, 45, 0},    {0, -1e-7f, 0}};
  for (const Case& c : cases) EXPECT_NEAR(eng::deltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

TEST(Mathf, RepeatWrapsIntoTheLength) {
  EXPECT_FLOAT_EQ(eng::repeat(370.0f, 360.0f), 10.0f);
  EXPECT_FLOAT_EQ(eng::repeat(-10.0f, 360.0f), 350.0f);
  EXPECT_FLOAT_EQ(eng::repeat(720.0f, 360.0f), 0.0f);
  // The same rounding could return the length itself, which lies outside the half-open range.
  float tiny = eng::repeat(-1e-7f, 360.0f);
  EXPECT_TRUE(tiny >= 0.0f && tiny < 360.0f) << tiny;
}

TEST(Mathf, MoveTowardsStopsOnTheTarget) {
  EXPECT_FLOAT_EQ(eng::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(eng::moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_FLOAT_EQ(eng::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(eng::moveTowards(10.0f, 10.0f, 3.0f), 10.0f);

  const glm::vec3 target(3.0f, 4.0f, 0.0f);
  // The target is 5 units away, so a step of 1 lands on (3/5, 4/5). A step of 5.5 must land
  // exactly on it, and a distance of zero must not be normalised.
  glm::vec3 step = eng::moveTowards(glm::vec3(0.0f), target, 1.0f);
  EXPECT_FLOAT_EQ(step.x, 0.6f);
  EXPECT_FLOAT_EQ(step.y, 0.8f);
  EXPECT_EQ(eng::moveTowards(glm::vec3(0.0f), target, 5.5f), target);
  EXPECT_EQ(eng::moveTowards(target, target, 1.0f), target);
}

TEST(Mathf, LerpClampsUnlessToldNot) {
  EXPECT_FLOAT_EQ(eng::lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(eng::lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(eng::lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(eng::lerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(eng::lerp(glm::vec3(1.0f), glm::vec3(3.0f), 2.0f), glm::vec3(3.0f));
  EXPECT_EQ(eng::lerp(glm::vec3(1.0f), glm::vec3(3.0f), 0.5f), glm::vec3(2.0f));
}

TEST(Mathf, ApproximatelyAllowsOnlyRounding) {
  EXPECT_TRUE(eng::approximately(0.1f + 0.2f, 0.3f));
  // The tolerance grows with the values: a difference of 1 passes at a million, while 0.001 is
  // refused next to 1.
  EXPECT_TRUE(eng::approximately(1e6f, 1e6f + 1.0f));
  EXPECT_FALSE(eng::approximately(0.0f, 1e-3f));
  EXPECT_FALSE(eng::approximately(1.0f, 1.001f));
}

}  // namespace
