#pragma once

namespace eng {
class Scene;
}

// The menu stage "Menu": the player's fighter and an opponent on a lit
// rooftop, the menu camera with its controller, and the menu's pages over it.
void buildMenuStage(eng::Scene& scene);
