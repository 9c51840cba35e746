#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A badge on the way into the menu stage: shown while a visit today would
// find a daily bonus to claim, so the player need not go looking for it.
class DailyBonusMark : public eng::Behaviour<DailyBonusMark> {
 public:
  eng::Ref<eng::GameObject> mark;

  void start() override;
};
