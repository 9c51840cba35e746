#include "scenes/boot_scenes.h"

#include <functional>

#include "ads/game_configs.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "progress/save_notice.h"
#include "progress/unlock_setter.h"
#include "scenes/flow_look.h"
#include "scenes/menu_stage.h"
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

}  // namespace

void buildSaveNotice(eng::Scene& kept) {
  eng::GameObject& canvas = kit::canvas(kept, "SaveNoticeCanvas", 100);
  eng::Text& line = kit::label(canvas, "SaveNotice", kit::pinned({0, 0}, {720, 40}, {370, 30}),
                               "Progress not saved yet - trying again", 24, kit::accent);
  line.gameObject().setActive(false);
  canvas.addComponent<SaveNotice>().message = line.gameObject();
}

void registerBootScenes(eng::SceneManager& scenes) {
  scenes.registerScene("Boot", std::function<void(eng::Scene&)>(buildBoot));
  scenes.registerScene("Menu", std::function<void(eng::Scene&)>(buildMenuStage));
}
