#pragma once

#include "engine/core/scene_manager.h"

namespace eng {
class Scene;
}
struct ArenaSpec;

// The place an arena's fights happen in: floor, walls, props and lights, a
// piece per step (each prop and each tower of the skyline is a piece).
eng::BuildTask buildArenaStageInSteps(eng::Scene& scene, const ArenaSpec& arena);
