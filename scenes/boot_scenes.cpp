#include "scenes/boot_scenes.h"

#include "engine/core/scene_manager.h"

void registerBootScenes(eng::SceneManager&) {}
