#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The set of collider pairs touching at one step, keyed by the two slot
// numbers. Open addressing over a flat table: clearing keeps the memory,
// so a fight in steady state never allocates here.
class PairSet {
 public:
  static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
  }

  void clear();
  // Adds a key not yet in the set.
  void insert(std::uint64_t key);
  bool contains(std::uint64_t key) const;
  std::size_t size() const { return count_; }

 private:
  static constexpr std::uint64_t empty = ~std::uint64_t(0);

  std::size_t slotOf(std::uint64_t key) const;
  void grow();

  std::vector<std::uint64_t> table_;
  std::size_t count_ = 0;
  unsigned shift_ = 64;
};

}  // namespace eng
