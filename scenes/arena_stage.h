#pragma once

namespace eng {
class Scene;
}
struct ArenaSpec;

// The place an arena's fights happen in: floor, walls, props and lights.
void buildArenaStage(eng::Scene& scene, const ArenaSpec& arena);
