/*
 * Builds the pieces shared by the menu and the selection screens and looks up each arena's colour
 * and name. A screen starts with screen(), whose canvas the other builders add to; buttons call
 * methods of the scene's ButtonActions by name. The backdrop and the curtains draw the same
 * gradient, so the curtains blend into the background.
 */
#include "scenes/flow_look.h"

#include <algorithm>
#include <array>

#include "fight/arena_content.h"
#include "menus/button_actions.h"
#include "menus/flash_note.h"
#include "menus/flow_back_key.h"
#include "menus/strip_arrows.h"
#include "progress/wallet.h"
#include "scenes/art.h"

namespace flowLook {

namespace {

std::shared_ptr<const eng::Sprite> backdrop() {
  return art::gradient("FlowBackdrop", {0.13f, 0.16f, 0.33f, 1.0f}, {0.03f, 0.03f, 0.08f, 1.0f});
}

// `side` is -1 for the left edge and 1 for the right. It picks the anchor and turns the offset
// inward: 24 on the left, -24 on the right.
eng::Button& arrowButton(eng::GameObject& canvas, ButtonActions& actions, std::string name, std::string method,
                         float side) {
  // Held to the screen's edge, so a 4:3 screen keeps both in view.
  const kit::Place edge = kit::pinned({side > 0.0f ? 1.0f : 0.0f, 0.5f}, {96, 140}, {side * -24.0f, -20.0f});
  eng::Button& b = kit::button(canvas, std::move(name), edge, "", actions, std::move(method), {},
                               {1.0f, 1.0f, 1.0f, 0.14f});
  eng::Image& arrow = kit::picture(b.gameObject(), "Arrow", kit::centred({64, 64}), kit::white, art::arrow());
  // One arrow sprite serves both buttons; a negative x scale mirrors it on the right.
  if (side > 0.0f) arrow.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
  return b;
}

// Between the buttons in the top corners, so on a narrow screen the title is
// set smaller instead of running under them.
kit::Place betweenCorners(float height, float y) {
  // 210 units are taken off both sides, though the home button is on one, so the title stays
  // centred. On a canvas 1280 wide it gets 1280 - 420 = 860.
  constexpr float corner = 24.0f + 170.0f + 16.0f;  // the home button's margin, width and a gap
  kit::Place place = kit::stretched({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-2.0f * corner, height});
  place.pos = {0.0f, y};
  return place;
}

}  // namespace

eng::GameObject& screen(eng::Scene& scene, std::string canvasName) {
  eng::GameObject& canvas = kit::canvas(scene, std::move(canvasName));
  kit::picture(kit::fill(canvas, "Backdrop"), "Background", kit::whole(), kit::white, backdrop());
  return canvas;
}

void title(eng::GameObject& canvas, std::string text, std::string subtitle) {
  eng::Text& t = kit::label(canvas, "Title", betweenCorners(72, -40), std::move(text), 56);
  t.bold = true;
  // An empty subtitle makes no object at all, so "Subtitle" is not there to be found on such a
  // screen.
  if (!subtitle.empty()) kit::label(canvas, "Subtitle", betweenCorners(36, -114), std::move(subtitle), 26, kit::muted);
}

void homeButton(eng::GameObject& canvas, ButtonActions& actions) {
  kit::button(canvas, "HomeButton", kit::pinned({0, 1}, {170, 72}, {24, -24}), "HOME",
              actions, "Home");
}

void coinBalance(eng::GameObject& canvas, kit::Place place, int fontSize) {
  eng::Image& panel = kit::picture(canvas, "CoinBalance", place, {0.0f, 0.0f, 0.0f, 0.45f}, art::roundedPanel());
  // Coin and text are sized from the panel's height, so one builder serves the small corner panel
  // and the large one in the store. At height 72 the coin is about 48 wide and ends near 63, and
  // the text starts at 72.
  const float h = place.size.y;
  kit::picture(panel.gameObject(), "Coin", kit::pinned({0, 0.5f}, glm::vec2(h * 0.66f), {h * 0.22f, 0}), kit::gold,
               art::coin());
  // The balance is read once, while the screen is built; nothing here updates the label
  // afterwards.
  const int coins = wallet::reload();
  kit::label(panel.gameObject(), "CoinsText", kit::pinned({0, 0.5f}, {place.size.x - h, h * 0.8f}, {h, 0}),
             std::to_string(coins), fontSize, kit::white, eng::Text::Align::left)
      .bold = true;
}

FlashNote& note(eng::GameObject& canvas, std::string name, float y, std::string text) {
  eng::Image& panel =
      kit::picture(canvas, std::move(name), kit::centred({640, 44}, {0, y}), {0.0f, 0.0f, 0.0f, 0.6f}, art::roundedPanel());
  kit::label(panel.gameObject(), "Text", kit::whole(), std::move(text), 24);
  panel.gameObject().setActive(false);
  // The FlashNote sits on the panel itself, and the caller keeps the reference to show the note
  // later.
  return panel.gameObject().addComponent<FlashNote>();
}

void curtains(eng::GameObject& canvas) {
  for (float side : {0.0f, 1.0f}) {
    const glm::vec2 anchorMin{side == 0.0f ? 0.0f : 0.5f, 0.0f};
    const glm::vec2 anchorMax{side == 0.0f ? 0.5f : 1.0f, 1.0f};
    // Each curtain is half the canvas less 500 units, held to its outer edge, so the window is
    // 1000 wide: a canvas of 1600 gets two curtains of 300.
    kit::image(canvas, side == 0.0f ? "LeftCurtain" : "RightCurtain",
               kit::stretched(anchorMin, anchorMax, {side, 0.5f}, {-500.0f, 0.0f}), kit::white, backdrop());
  }
}

void pageArrows(eng::GameObject& canvas, ButtonActions& actions, std::string prevMethod, std::string nextMethod,
                eng::GameObject& strip, int pageCount) {
  // The component goes on the canvas and holds references to the strip and both buttons.
  // `pageCount` comes from the caller and must match the pages in the strip, or the arrows dim at
  // the wrong page.
  StripArrows& arrows = canvas.addComponent<StripArrows>();
  arrows.strip = strip;
  arrows.prev = arrowButton(canvas, actions, "PrevButton", std::move(prevMethod), -1.0f);
  arrows.next = arrowButton(canvas, actions, "NextButton", std::move(nextMethod), 1.0f);
  arrows.pageCount = pageCount;
}

void backKey(eng::Scene& scene, std::string backTo) {
  scene.createObject("BackKey").addComponent<FlowBackKey>().backTo = std::move(backTo);
}

glm::vec4 arenaColour(int theme) {
  static const std::array<glm::vec4, 4> colours{glm::vec4{0.93f, 0.46f, 0.16f, 1.0f}, {0.12f, 0.62f, 0.62f, 1.0f},
                                                {0.55f, 0.30f, 0.78f, 1.0f}, {0.82f, 0.18f, 0.24f, 1.0f}};
  // Themes count from 1, and others are clamped into range: 0 gives the first colour and 7 the
  // fourth.
  return colours[static_cast<std::size_t>(std::clamp(theme, 1, 4) - 1)];
}

std::string arenaName(int theme) {
  // For theme 3 this looks up "SS_Level3". Content that is not loaded, an arena that is not found
  // or an empty title all fall through to "Arena 3". The theme is not clamped here, unlike in
  // arenaColour.
  const std::string scene = "SS_Level" + std::to_string(theme);
  if (arenaContentLoaded())
    if (const ArenaSpec* arena = arenaContent().arena(scene); arena && !arena->title.empty()) return arena->title;
  return "Arena " + std::to_string(theme);
}

}  // namespace flowLook
