#pragma once

namespace eng {
class SceneManager;
}

// Registers the four arenas "SS_Level1" to "SS_Level4".
void registerArenaScenes(eng::SceneManager& scenes);
