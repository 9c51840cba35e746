#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/text.h"

// The coin count a page shows. The stored balance is read again, and the
// text set, only once the store took a write, or the coins held in memory
// moved, since it was last shown: a page shows it every frame.
class BalanceLabel {
 public:
  void show(const eng::Ref<eng::Text>& text);

 private:
  struct Shown {
    const eng::Text* text = nullptr;
    const eng::PrefStore* store = nullptr;
    std::uint64_t revision = 0;
    int coins = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown shown_;
};
