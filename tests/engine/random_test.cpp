/*
 * Checks the seeded random generator in two ways: exact outputs for fixed seeds, and bounds,
 * coverage and evenness over many draws. Each test builds its own generator from a literal seed,
 * so its draws repeat on every run and do not depend on the other tests. Within a test the draws
 * share one stream, so their order matters.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

using eng::Random;

namespace {

TEST(Random, MatchesThePublishedGeneratorOutput) {
  Random random(42);
  const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t value : expected) EXPECT_EQ(random.nextUint(), value);
}

// Fixed once: a change here replays every seeded fight differently.
TEST(Random, MappingsAreStableForASeed) {
  Random random(2026);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(random.range(0, 5));
  EXPECT_EQ(ints, (std::vector<int>{4, 1, 0, 4, 1, 2}));
  EXPECT_EQ(random.value(), 0.794801593f);
  EXPECT_EQ(random.range(-2.0f, 3.0f), 2.10602069f);
}

TEST(Random, ReseedReplaysTheSequence) {
  Random random(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random.range(0, 1000));
  random.reseed(7);
  for (int value : first) EXPECT_EQ(random.range(0, 1000), value);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndHitsEveryValue) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int value = random.range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(Random, EmptyIntegerRangeGivesTheMinimum) {
  Random random(1);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  // The widest reversed pair: the difference of these bounds does not fit in an int.
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FullIntegerRangeStaysInBounds) {
  Random random(3);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    int value = random.range(INT_MIN, INT_MAX);
    // The span here is 2^32 - 1, too large for an int, and the upper bound is still excluded.
    ASSERT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

// With a span of 3 * 2^30, a plain modulo would land in the lowest third
// half of the time instead of a third.
TEST(Random, LargeRangeIsUnbiased) {
  Random random(11);
  const int low = INT_MIN;
  // Worked in 64 bits because 3 * 2^30 overflows an int; high comes to 2^30 and firstThirdEnd to
  // -2^30.
  const int high = static_cast<int>(INT64_C(-2147483648) + 3 * (INT64_C(1) << 30));
  const int firstThirdEnd = static_cast<int>(INT64_C(-2147483648) + (INT64_C(1) << 30));
  int inFirstThird = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) inFirstThird += random.range(low, high) < firstThirdEnd ? 1 : 0;
  // The share of an even draw strays by about 0.003 over 30000 tries, so 0.02 leaves ample room
  // yet still catches the 0.5 of a plain modulo.
  EXPECT_NEAR(static_cast<double>(inFirstThird) / draws, 1.0 / 3.0, 0.02);
}

TEST(Random, FloatsStayWithinTheirBounds) {
  Random random(5);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float value = random.value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    float ranged = random.range(2.5f, 3.5f);
    ASSERT_GE(ranged, 2.5f);
    ASSERT_LE(ranged, 3.5f);
    // Reversed float bounds must still give a value between the two.
    float reversed = random.range(1.0f, -1.0f);
    ASSERT_GE(reversed, -1.0f);
    ASSERT_LE(reversed, 1.0f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
