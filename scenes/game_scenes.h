#pragma once

namespace eng {
class SceneManager;
}

// Registers every scene of the game by name.
void registerGameScenes(eng::SceneManager& scenes);
