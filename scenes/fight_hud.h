#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "progress/levels_data.h"

namespace eng {
class Scene;
}
class Buttons;
class GameManager;
class UiManager;

// What the arena builder gets back to wire the fighters and effects to.
struct FightHud {
  eng::Ref<GameManager> gameManager;
  eng::Ref<UiManager> uiManager;
  eng::Ref<Buttons> buttons;
};

// Puts the referee ("GameManager": GameManager, UiManager and Buttons on one
// object) and the fight screen into an arena scene: the HUD with its bars,
// counters, pause and sound buttons, the two result pages, the pause, exit
// and story panels and the skip pop-up. The referee carries `sceneValues`,
// the rules it fights by when the level table has not been published.
FightHud buildFightHud(eng::Scene& scene, const levelsData& sceneValues);
// The same, a section of the screen per step; `built` is filled in by the
// first step.
eng::BuildTask buildFightHudInSteps(eng::Scene& scene, levelsData sceneValues, FightHud& built);
