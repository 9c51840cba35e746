/*
 * Registers all scenes by handing the manager to the boot, flow and arena groups.
 */
#include "scenes/game_scenes.h"

#include "engine/core/scene_manager.h"
#include "scenes/arena_scenes.h"
#include "scenes/boot_scenes.h"
#include "scenes/flow_scenes.h"

void registerGameScenes(eng::SceneManager& scenes) {
  registerBootScenes(scenes);
  registerFlowScenes(scenes);
  registerArenaScenes(scenes);
}
