#pragma once

#include "engine/core/scene_manager.h"

namespace eng {
class Scene;
}  // namespace eng
struct ArenaContent;

// Registers the four arenas "SS_Level1" to "SS_Level4".
void registerArenaScenes(eng::SceneManager& scenes);

// Builds arena `arenaIndex` (0 to 3) of `content` for the level chosen in
// StaticVariables::selectedLevel (benchmarks build made-up arenas this way).
void buildArenaScene(eng::Scene& scene, const ArenaContent& content, int arenaIndex);
// The same, a small piece per step, for the loading screen's asynchronous load.
eng::BuildTask buildArenaInSteps(eng::Scene& scene, const ArenaContent& content, int arenaIndex);
