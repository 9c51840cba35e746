#pragma once

#include <cstdint>

namespace eng {

// A seeded PCG32 generator (XSH-RR output) with its own mappings to ranges,
// so a seed replays the same fight on every compiler and platform; the
// standard library's distributions differ between implementations.
class Random {
 public:
  explicit Random(uint64_t seed);
  void reseed(uint64_t seed);

  // Every 32-bit value equally likely.
  uint32_t nextUint();
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Uniform between the two bounds, both included, in either order.
  float range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  float value();

  // The whole generator, to resume a run where it stood.
  uint64_t state() const { return state_; }
  void setState(uint64_t state) { state_ = state; }

 private:
  uint64_t state_ = 0;
};

}  // namespace eng
