#include "engine/math/random.h"

#include <algorithm>

namespace eng {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The stream is fixed: one seed, one sequence. 54 is the stream of the
// generator's published reference output, which the tests compare against.
constexpr uint64_t kIncrement = (54ULL << 1) | 1ULL;
constexpr uint32_t kFloatSteps = (1U << 24) - 1U;

}  // namespace

Random::Random(uint64_t seed) { reseed(seed); }

void Random::reseed(uint64_t seed) {
  state_ = 0;
  nextUint();
  state_ += seed;
  nextUint();
}

uint32_t Random::nextUint() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorShifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  auto rotation = static_cast<uint32_t>(old >> 59U);
  return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Draws below the threshold would make the low results more likely than the
  // high ones, so they are thrown away.
  uint32_t threshold = (0U - span) % span;
  uint32_t draw = nextUint();
  while (draw < threshold) draw = nextUint();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + draw % span);
}

float Random::range(float minInclusive, float maxInclusive) {
  float t = value();
  // The product of two 24-bit mantissas is exact in double, so a fused
  // multiply-add on one compiler and not another cannot change the result.
  auto mapped = static_cast<float>(static_cast<double>(minInclusive) +
                                   static_cast<double>(maxInclusive - minInclusive) * static_cast<double>(t));
  return std::clamp(mapped, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::value() { return static_cast<float>(nextUint() >> 8U) / static_cast<float>(kFloatSteps); }

}  // namespace eng
