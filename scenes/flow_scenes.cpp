#include "scenes/flow_scenes.h"

#include "engine/core/scene_manager.h"

void registerFlowScenes(eng::SceneManager&) {}
