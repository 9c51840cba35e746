#pragma once

#include <cstdint>

namespace eng {

// A count of changes of one kind, for all scenes at once: work kept from
// when it read some number holds for as long as the count stands there.
// Each kind derives its own (class SceneEpoch : public Epoch<SceneEpoch>),
// and so its own count.
template <class Kind>
class Epoch {
 public:
  static std::uint64_t now() { return count_; }
  static void advance() { ++count_; }

 private:
  static inline std::uint64_t count_ = 1;
};

}  // namespace eng
