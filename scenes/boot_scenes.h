#pragma once

namespace eng {
class SceneManager;
}

// Registers "Boot" (the first scene) and "Menu".
void registerBootScenes(eng::SceneManager& scenes);
