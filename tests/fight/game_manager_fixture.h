#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/game_configs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "fight/game_manager.h"
#include "fight/ui_manager.h"
#include "menus/level_progress.h"
#include "menus/menu_manager.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "scenes/audio_builder.h"
#include "scenes/fight_hud.h"

// A launch of the game with a fresh store, straight into a fight scene built
// as the arenas build theirs (camera with the effects source, the HUD, the
// audio manager); every other scene is an empty stand-in.
class FightScene : public ::testing::Test {
 protected:
  static constexpr float frame = 1.0f / 60.0f;

  FightScene() = default;
  explicit FightScene(eng::EngineConfig config) : engine(std::move(config)) {}

  void SetUp() override {
    StaticVariables::reset();
    LevelProgress::loadLevelName.reset();
    GameManager::LevelFailCount2 = 0;
    MenuManager::gotostore = false;
    UnlockSetter::applyFirstRunValues();
    UnlockSetter::loadStoredValues();
    for (const char* name : {"Loading", "NewMenu", "Menu", "ThemeSelection", "LevelSelection", "MultiPlayer", "Other"})
      engine.scenes().registerScene(name, [](eng::Scene&) {});
    engine.scenes().registerScene("Fight", [this](eng::Scene& s) {
      eng::GameObject& camera = s.createObject("Main Camera");
      camera.setTag("MainCamera");
      camera.addComponent<eng::AudioSource>();
      hud = buildFightHud(s, sceneValues);
      buildAudioManager(s);
    });
  }

  // Loads the fight and runs its first frame.
  void enterFight() {
    engine.scenes().loadScene("Fight");
    engine.step(frame);
    engine.step(frame);
  }
  void run(float seconds) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) engine.step(frame);
  }
  void press(const std::string& button) {
    eng::GameObject* b = eng::findObject(button);
    ASSERT_NE(b, nullptr) << button;
    b->getComponent<eng::Button>()->click();
  }
  bool shown(const std::string& object) { return eng::findObject(object) != nullptr; }
  GameManager& gm() { return *hud.gameManager; }
  UiManager& ui() { return *hud.uiManager; }
  int stored(const char* key) { return engine.prefs().getInt(key); }
  // The scene the last frame left for, through the loading screen or not.
  std::string destination() {
    const std::string& now = engine.scenes().currentSceneName();
    return now == "Loading" ? "Loading:" + LevelProgress::loadLevelName.value_or("") : now;
  }

  eng::Engine engine;
  levelsData sceneValues{3, 10, 100, 60};
  FightHud hud;
};
