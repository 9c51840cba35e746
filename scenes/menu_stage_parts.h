#pragma once

#include <string>

#include "scenes/ui_kit.h"
#include "uianim/pages.h"

class Buttons;
class ForMenuAnimations;
class MenuManager;

// What the menu stage's builders share: the controller every page reports
// to, the buttons' handlers and the canvas the pages lie on. Each part of the
// stage is built in a file of its own.
struct MenuStage {
  eng::Scene& scene;
  MenuManager& manager;
  Buttons& buttons;
  eng::GameObject& canvas;
};

// A page: a board with its title, title background and bottom bar, laid out
// at `place` and choreographed as `kind`; starts inactive. Buttons added with
// pageButton join the page's entrance.
ForMenuAnimations& stagePage(MenuStage& stage, std::string name, Pages kind, kit::Place place, std::string heading);
eng::Button& pageButton(ForMenuAnimations& page, eng::GameObject& parent, std::string name, kit::Place place,
                        std::string caption, MenuStage& stage, std::string method, eng::Button::Argument argument = {},
                        glm::vec4 color = kit::accent);
// A text of the page that fades in with it.
eng::Text& pageText(ForMenuAnimations& page, eng::GameObject& parent, std::string name, kit::Place place,
                    std::string text, int fontSize, glm::vec4 color = kit::white);

// menu_stage_set.cpp: the camera with the controller, the rooftop, its lights,
// the camera markers and the two fighters.
MenuManager& buildStageCamera(eng::Scene& scene);
void buildStageSet(eng::Scene& scene);
void buildStageMarkers(eng::Scene& scene, MenuManager& manager);
void buildStageFighters(eng::Scene& scene, MenuManager& manager);

// menu_stage_pages.cpp: the coins, the main page, settings, store, the exit
// pop-up and the story text.
void buildCoinText(MenuStage& stage);
void buildMainPage(MenuStage& stage);
void buildSettingsPage(MenuStage& stage);
void buildStorePage(MenuStage& stage);
void buildExitPopUp(MenuStage& stage);
void buildStoryText(MenuStage& stage);

// menu_stage_selection.cpp: the arena strip and the level page.
void buildThemePage(MenuStage& stage);
void buildLevelPage(MenuStage& stage);

// menu_stage_upgrades.cpp: the upgrade page's frame.
void buildUpgradeFrame(MenuStage& stage);
