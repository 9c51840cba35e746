#include "scenes/game_scenes.h"

#include "engine/core/scene_manager.h"

void registerGameScenes(eng::SceneManager&) {}
