/*
 * Stores 64-bit keys in a power-of-two table, probing cell by cell from a multiplicative hash;
 * single keys are never removed, so a lookup can stop at the first empty cell.
 */
#include "engine/physics/pair_set.h"

#include <algorithm>

namespace eng {

void PairSet::clear() {
  if (count_ == 0) return;
  std::fill(table_.begin(), table_.end(), empty);
  count_ = 0;
}

std::size_t PairSet::slotOf(std::uint64_t key) const {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void PairSet::insert(std::uint64_t key) {
  // Keeping the table at most half full leaves an empty cell to end each probe. The first insert
  // allocates here too, since 2 > 0.
  if ((count_ + 1) * 2 > table_.size()) grow();
  const std::size_t mask = table_.size() - 1;
  std::size_t i = slotOf(key);
  while (table_[i] != empty) i = (i + 1) & mask;
  table_[i] = key;
  ++count_;
}

bool PairSet::contains(std::uint64_t key) const {
  if (count_ == 0) return false;
  const std::size_t mask = table_.size() - 1;
  for (std::size_t i = slotOf(key);; i = (i + 1) & mask) {
    if (table_[i] == key) return true;
    if (table_[i] == empty) return false;
  }
}

void PairSet::grow() {
  std::vector<std::uint64_t> old;
  old.swap(table_);
  const std::size_t size = std::max<std::size_t>(64, old.size() * 2);
  table_.assign(size, empty);
  shift_ = 64;
  // A table of 64 is halved six times, so shift_ becomes 58 and slotOf keeps the top 6 bits, an
  // index from 0 to 63.
  for (std::size_t s = size; s > 1; s >>= 1) --shift_;
  count_ = 0;
  for (std::uint64_t k : old)
    if (k != empty) insert(k);
}

}  // namespace eng
