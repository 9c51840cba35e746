/*
 * Sorts SDL events into two routes. Touches and the left mouse button are converted to bottom-left
 * pixels and passed to `fingers_`, which tracks what is down. Keys either go straight to the input
 * as key presses or queue a gesture, which reaches the input only when KeyGestures is stepped.
 */
#include "app/window/input_mapper.h"

#include <SDL.h>

#include "app/window/key_gestures.h"
#include "engine/input/input.h"

namespace {

glm::vec2 fromWindow(int x, int y, const InputMapper::Screen& s) {
  // The lower bound of 1 avoids dividing by zero for a window without size. With a 400x300 window
  // on 800x600 pixels the scale is 2, so (100, 100) becomes (200, 400) after the flip.
  const glm::vec2 scale = glm::vec2(s.pixels) / glm::max(glm::vec2(s.window), glm::vec2(1.0f));
  return {static_cast<float>(x) * scale.x, static_cast<float>(s.pixels.y) - static_cast<float>(y) * scale.y};
}

// SDL gives finger positions as fractions from the top left, so the window size plays no part and
// only y is flipped.
glm::vec2 fromNormalised(float x, float y, const InputMapper::Screen& s) {
  return {x * static_cast<float>(s.pixels.x), (1.0f - y) * static_cast<float>(s.pixels.y)};
}

}  // namespace

void InputMapper::setHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The phone's back key arrives as a key instead of closing the game.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void InputMapper::handle(const SDL_Event& event, eng::Input& input, const Screen& screen) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: touch(event.tfinger, input, screen); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouseButton(event.button, input, screen); break;
    case SDL_MOUSEMOTION: mouseMotion(event.motion, input, screen); break;
    case SDL_KEYDOWN: key(event.key, input); break;
    default: break;
  }
}

void InputMapper::touch(const SDL_TouchFingerEvent& e, eng::Input& input, const Screen& screen) {
  // Drops touches SDL made from the mouse, which would otherwise put a second finger down beside
  // the one from mouseButton().
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  const auto name = std::make_pair(e.touchId, e.fingerId);
  const glm::vec2 at = fromNormalised(e.x, e.y, screen);
  if (e.type == SDL_FINGERDOWN) fingers_.down(name, at, input);
  else if (e.type == SDL_FINGERMOTION) fingers_.move(name, at, input);
  else fingers_.up(name, at, input);
}

void InputMapper::mouseButton(const SDL_MouseButtonEvent& e, eng::Input& input, const Screen& screen) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 at = fromWindow(e.x, e.y, screen);
  if (e.type == SDL_MOUSEBUTTONDOWN) fingers_.down(std::nullopt, at, input);
  else fingers_.up(std::nullopt, at, input);
}

void InputMapper::mouseMotion(const SDL_MouseMotionEvent& e, eng::Input& input, const Screen& screen) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  // Hovering needs no check here: without a button down there is no nullopt finger, and the move
  // is ignored.
  fingers_.move(std::nullopt, fromWindow(e.x, e.y, screen), input);
}

void InputMapper::key(const SDL_KeyboardEvent& e, eng::Input& input) {
  // A held key sends repeats, which would fill the gesture queue with copies.
  if (e.repeat) return;
  const bool shift = (e.keysym.mod & KMOD_SHIFT) != 0;
  using G = KeyGestures::Gesture;
  switch (e.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: input.keyPressed(eng::Key::Escape); break;
    case SDL_SCANCODE_R: input.keyPressed(eng::Key::R); break;
    case SDL_SCANCODE_C: input.keyPressed(eng::Key::C); break;
    case SDL_SCANCODE_LEFT: gestures_.start(shift ? G::upLeft : G::left); break;
    case SDL_SCANCODE_RIGHT: gestures_.start(shift ? G::upRight : G::right); break;
    case SDL_SCANCODE_UP: gestures_.start(G::up); break;
    case SDL_SCANCODE_DOWN: gestures_.start(G::down); break;
    case SDL_SCANCODE_A: gestures_.start(G::tapLeft); break;
    case SDL_SCANCODE_D: gestures_.start(G::tapRight); break;
    default: break;
  }
}

// Covers touches and the mouse only; a gesture being played holds its own finger and carries on.
void InputMapper::cancelAll(eng::Input& input) { fingers_.cancelAll(input); }
