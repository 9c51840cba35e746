#pragma once

namespace eng {
class Scene;
class SceneManager;
}

// Registers "Boot" (the first scene) and "Menu".
void registerBootScenes(eng::SceneManager& scenes);

// The line that says progress is waiting to be saved, in the objects kept
// across loads, so every scene shows it.
void buildSaveNotice(eng::Scene& kept);
