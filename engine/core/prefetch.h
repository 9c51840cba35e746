#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

// Asks the memory for every cache line that holds the `bytes` from `from`,
// ahead of a read in a loop over objects that lie scattered over the heap.
inline void prefetchLines(const void* from, std::size_t bytes) {
  constexpr std::uintptr_t kLine = 64;
  const auto first = reinterpret_cast<std::uintptr_t>(from);
  for (std::uintptr_t at = first & ~(kLine - 1); at < first + bytes; at += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace eng
