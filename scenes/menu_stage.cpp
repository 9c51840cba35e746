#include "scenes/menu_stage.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "menus/buttons.h"
#include "menus/menu_manager.h"
#include "scenes/audio_builder.h"
#include "scenes/menu_stage_parts.h"
#include "scenes/menu_stage_shop.h"

// The camera comes first, as the audio manager takes its effects source; the
// pages come in drawing order, so the pop-ups lie over the pages.
void buildMenuStage(eng::Scene& scene) {
  MenuManager& manager = buildStageCamera(scene);
  buildAudioManager(scene, eng::audio().clip("MenuBg"));
  buildStageSet(scene);
  buildStageMarkers(scene, manager);
  buildStageFighters(scene, manager);
  Buttons& buttons = scene.createObject("Buttons").addComponent<Buttons>();
  MenuStage stage{scene, manager, buttons, kit::canvas(scene, "Canvas")};
  buildMainPage(stage);
  buildSettingsPage(stage);
  buildStorePage(stage);
  buildThemePage(stage);
  buildLevelPage(stage);
  buildUpgradeFrame(stage);
  buildCoinText(stage);
  buildDailyBonus(stage);
  buildExitPopUp(stage);
  buildStoryText(stage);
}
