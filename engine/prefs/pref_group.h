#pragma once

#include "engine/prefs/saving_pref_store.h"

namespace eng {

// Holds the store's writes while it lives, then writes them as one batch.
class PrefGroup {
 public:
  explicit PrefGroup(SavingPrefStore& store) : store_(store) { store_.beginGroup(); }
  PrefGroup(const PrefGroup&) = delete;
  PrefGroup& operator=(const PrefGroup&) = delete;
  ~PrefGroup() { store_.endGroup(); }

 private:
  SavingPrefStore& store_;
};

}  // namespace eng
