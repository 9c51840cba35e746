#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// On the arena selection screen: takes the locks off the arenas the player
// has reached and slides the "Themes" strip to the newest one.
class ThemeLockCheck : public eng::Behaviour<ThemeLockCheck> {
 public:
  eng::Ref<eng::GameObject> Theme2Lock;
  eng::Ref<eng::GameObject> Theme3Lock;
  eng::Ref<eng::GameObject> Theme4Lock;

  void start() override;
  void MoveThemes();
};
