#pragma once

#include <string>

#include <glm/glm.hpp>

#include "scenes/ui_kit.h"

class ButtonActions;
class FlashNote;

// What the menu and the selection screens share: the backdrop, the title,
// the way home, the coin balance and each arena's colour and name.
namespace flowLook {

const glm::vec4 dim{0.02f, 0.02f, 0.05f, 0.84f};

// A canvas with the night-sky backdrop "Background".
eng::GameObject& screen(eng::Scene& scene, std::string canvasName = "Canvas");
void title(eng::GameObject& canvas, std::string text, std::string subtitle = "");
// "HomeButton" at the top left, to the menu.
void homeButton(eng::GameObject& canvas, ButtonActions& actions);
// "CoinBalance" (by default at the top right), with the coin balance in
// "CoinsText".
void coinBalance(eng::GameObject& canvas,
                 kit::Place place = kit::pinned({1, 1}, {240, 72}, {-24, -24}),
                 int fontSize = 34);
// A one-line note at height `y`, hidden until it is shown; its text is the
// child "Text".
FlashNote& note(eng::GameObject& canvas, std::string name, float y, std::string text);
// Backdrop-coloured sides that leave a window of one strip page in the middle,
// so the neighbouring pages stay hidden on wide screens.
void curtains(eng::GameObject& canvas);
// "PrevButton" and "NextButton" beside the window, dimmed at either end of
// the strip.
void pageArrows(eng::GameObject& canvas, ButtonActions& actions, std::string prevMethod, std::string nextMethod,
                eng::GameObject& strip, int pageCount);
// The scene's back key: one step back to `backTo`.
void backKey(eng::Scene& scene, std::string backTo);

glm::vec4 arenaColour(int theme);
std::string arenaName(int theme);

}  // namespace flowLook
