/*
 * Turns the page's events into engine input. Touch and mouse positions pass through toPixels to
 * the finger tracker, the mouse with no identifier so that it stays apart from the touches. Keys
 * become either engine key presses or made-up gestures. setScreen has to run whenever the canvas
 * changes size, since the conversion uses the size and ratio it stored.
 */
#include "app/web/web_input.h"

#include <cstring>

#include "app/window/key_gestures.h"
#include "engine/input/input.h"

void WebInput::setScreen(glm::vec2 cssSize, float pixelRatio) {
  cssSize_ = cssSize;
  ratio_ = pixelRatio;
}

// The y axis is flipped before scaling: with a CSS height of 400 and a ratio of 2, (10, 100)
// becomes (20, 600).
glm::vec2 WebInput::toPixels(glm::vec2 css) const { return {css.x * ratio_, (cssSize_.y - css.y) * ratio_}; }

void WebInput::touchDown(long identifier, glm::vec2 css, eng::Input& input) {
  fingers_.down(identifier, toPixels(css), input);
}

void WebInput::touchMove(long identifier, glm::vec2 css, eng::Input& input) {
  fingers_.move(identifier, toPixels(css), input);
}

void WebInput::touchUp(long identifier, glm::vec2 css, eng::Input& input, bool cancelled) {
  fingers_.up(identifier, toPixels(css), input, cancelled);
}

void WebInput::mouseDown(glm::vec2 css, eng::Input& input) { fingers_.down(std::nullopt, toPixels(css), input); }

void WebInput::mouseMove(glm::vec2 css, eng::Input& input) { fingers_.move(std::nullopt, toPixels(css), input); }

void WebInput::mouseUp(glm::vec2 css, eng::Input& input) { fingers_.up(std::nullopt, toPixels(css), input); }

// Shift matters only for the left and right arrows, which it turns into the upward diagonals.
bool WebInput::key(const char* code, bool shift, eng::Input& input) {
  using G = KeyGestures::Gesture;
  const auto is = [code](const char* name) { return std::strcmp(code, name) == 0; };
  if (is("Escape") || is("BrowserBack")) input.keyPressed(eng::Key::Escape);
  else if (is("KeyR")) input.keyPressed(eng::Key::R);
  else if (is("KeyC")) input.keyPressed(eng::Key::C);
  else if (is("ArrowLeft")) gestures_.start(shift ? G::upLeft : G::left);
  else if (is("ArrowRight")) gestures_.start(shift ? G::upRight : G::right);
  else if (is("ArrowUp")) gestures_.start(G::up);
  else if (is("ArrowDown")) gestures_.start(G::down);
  else if (is("KeyA")) gestures_.start(G::tapLeft);
  else if (is("KeyD")) gestures_.start(G::tapRight);
  else return false;
  return true;
}

void WebInput::cancelAll(eng::Input& input) { fingers_.cancelAll(input); }
