#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// On the level selection screen: takes the locks off the open levels of the
// chosen arena and slides the "Levels" strip to the newest level's page.
class LevelsLocksCheck : public eng::Behaviour<LevelsLocksCheck> {
 public:
  eng::Ref<eng::GameObject> Level2Lock;
  eng::Ref<eng::GameObject> Level3Lock;
  eng::Ref<eng::GameObject> Level4Lock;
  eng::Ref<eng::GameObject> Level5Lock;

  void start() override;
  void MoveLevels();
};
