#pragma once

namespace eng {
class Scene;
}

// The builders of the loading screen, the menu and the selection screens.
void buildLoading(eng::Scene& scene);
void buildNewMenu(eng::Scene& scene);
void buildThemeSelection(eng::Scene& scene);
void buildLevelSelection(eng::Scene& scene);
void buildStore(eng::Scene& scene);
void buildMultiPlayer(eng::Scene& scene);
