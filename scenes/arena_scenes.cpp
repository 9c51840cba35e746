#include "scenes/arena_scenes.h"

#include "engine/core/scene_manager.h"

void registerArenaScenes(eng::SceneManager&) {}
