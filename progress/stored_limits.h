#pragma once

#include <algorithm>
#include <limits>

// Coins and counters stop at the largest whole number the store keeps
// instead of wrapping round to a debt: a balance this high stays this high.
inline constexpr int storedCeiling = std::numeric_limits<int>::max();

inline constexpr int addSaturated(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), storedCeiling));
}
