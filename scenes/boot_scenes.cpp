#include "scenes/boot_scenes.h"

#include <functional>

#include "ads/game_configs.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "menus/button_actions.h"
#include "progress/unlock_setter.h"
#include "scenes/flow_look.h"
#include "scenes/ui_kit.h"

namespace {

// The progress is set up by the very first object, before anything of the
// game reads it; the broker then waits a second on the splash.
void buildBoot(eng::Scene& scene) {
  scene.createObject("UnlockSetter").addComponent<UnlockSetter>();
  eng::GameObject& canvas = flowLook::screen(scene, "SplashCanvas");
  kit::label(canvas, "Title", kit::centred({1000, 130}, {0, 20}), "SWIPE BRAWL", 104, kit::accent).bold = true;
  scene.createObject("GameConfigs").addComponent<GameConfigs>();
}

// The menu stage's place in the game's scenes. Until the stage is built it
// shows the balance (where the skip pop-up sends a player short of coins)
// and the way home.
void buildMenu(eng::Scene& scene) {
  ButtonActions& actions = scene.createObject("ButtonActions").addComponent<ButtonActions>();
  eng::GameObject& canvas = flowLook::screen(scene);
  flowLook::title(canvas, "MENU", "Your balance");
  flowLook::homeButton(canvas, actions);
  flowLook::coinBalance(canvas, kit::centred({420, 130}, {0, 40}), 64);
}

}  // namespace

void registerBootScenes(eng::SceneManager& scenes) {
  scenes.registerScene("Boot", std::function<void(eng::Scene&)>(buildBoot));
  scenes.registerScene("Menu", std::function<void(eng::Scene&)>(buildMenu));
}
