#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "menus/level_progress.h"
#include "menus/menu_manager.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

// The real content and scenes on a fresh store, with the shared state of a
// new launch and no start-up request left for the menu stage.
class MenuStageTest : public ::testing::Test {
 protected:
  static constexpr float frame = 1.0f / 60.0f;

  void SetUp() override {
    StaticVariables::reset();
    LevelProgress::loadLevelName.reset();
    MenuManager::gotoLevelSelction = MenuManager::gotoUpgradePage = MenuManager::gotostore = false;
    loadGameContent(contentDirectory());
    registerGameScenes(engine.scenes());
    UnlockSetter::applyFirstRunValues();
    UnlockSetter::loadStoredValues();
  }
  // Built at once, as the first scene of a launch is.
  void enterScene(const char* scene) {
    engine.scenes().loadScene(scene);
    engine.switchTo(engine.scenes().advance());
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += frame) engine.step(frame);
  }

  eng::Engine engine;
};
