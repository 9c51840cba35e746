#pragma once

namespace eng {
class SceneManager;
}

// Registers "Loading", "NewMenu", "ThemeSelection", "LevelSelection", "Store" and "MultiPlayer".
void registerFlowScenes(eng::SceneManager& scenes);
