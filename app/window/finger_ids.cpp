/*
 * Hands out the lowest free number, growing the list only when none is free; release ignores
 * numbers out of range.
 */
#include "app/window/finger_ids.h"

#include <algorithm>

int FingerIds::acquire() {
  auto free = std::find(used_.begin(), used_.end(), false);
  if (free == used_.end()) free = used_.insert(used_.end(), false);
  *free = true;
  return static_cast<int>(free - used_.begin());
}

void FingerIds::release(int id) {
  if (id >= 0 && static_cast<std::size_t>(id) < used_.size()) used_[static_cast<std::size_t>(id)] = false;
}
