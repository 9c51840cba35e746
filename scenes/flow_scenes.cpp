/*
 * Pairs six screen names with the functions that build them, for the scene manager.
 */
#include "scenes/flow_scenes.h"

#include "engine/core/scene_manager.h"
#include "scenes/flow_builders.h"

void registerFlowScenes(eng::SceneManager& scenes) {
  scenes.registerScene("Loading", std::function<void(eng::Scene&)>(buildLoading));
  // The selection screens' back keys pass "NewMenu" and "ThemeSelection" as plain strings, so
  // renaming either means changing it there too.
  scenes.registerScene("NewMenu", std::function<void(eng::Scene&)>(buildNewMenu));
  scenes.registerScene("ThemeSelection", std::function<void(eng::Scene&)>(buildThemeSelection));
  scenes.registerScene("LevelSelection", std::function<void(eng::Scene&)>(buildLevelSelection));
  scenes.registerScene("Store", std::function<void(eng::Scene&)>(buildStore));
  scenes.registerScene("MultiPlayer", std::function<void(eng::Scene&)>(buildMultiPlayer));
}
