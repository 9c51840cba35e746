#pragma once

#include "engine/core/component.h"

// Writes the first-run values when there is no progress, then loads the
// stored progress into the shared state, each time it becomes active.
class UnlockSetter : public eng::Behaviour<UnlockSetter> {
 public:
  void onEnable() override;

  static void applyFirstRunValues();
  static void loadStoredValues();
};
