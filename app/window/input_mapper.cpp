#include "app/window/input_mapper.h"

#include <SDL.h>

#include "app/window/finger_ids.h"
#include "app/window/key_gestures.h"
#include "engine/input/input.h"

namespace {

glm::vec2 fromWindow(int x, int y, const InputMapper::Screen& s) {
  const glm::vec2 scale = glm::vec2(s.pixels) / glm::max(glm::vec2(s.window), glm::vec2(1.0f));
  return {static_cast<float>(x) * scale.x, static_cast<float>(s.pixels.y) - static_cast<float>(y) * scale.y};
}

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
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  const auto key = std::make_pair(e.touchId, e.fingerId);
  const glm::vec2 at = fromNormalised(e.x, e.y, screen);
  auto it = fingers_.find(key);
  if (e.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;
    const int id = ids_.acquire();
    fingers_.emplace(key, id);
    input.fingerDown(id, at);
    return;
  }
  if (it == fingers_.end()) return;
  if (e.type == SDL_FINGERMOTION) {
    input.fingerMove(it->second, at);
    return;
  }
  input.fingerUp(it->second, at);
  ids_.release(it->second);
  fingers_.erase(it);
}

void InputMapper::mouseButton(const SDL_MouseButtonEvent& e, eng::Input& input, const Screen& screen) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 at = fromWindow(e.x, e.y, screen);
  if (e.type == SDL_MOUSEBUTTONDOWN && !mouseFinger_) {
    mouseFinger_ = ids_.acquire();
    input.fingerDown(*mouseFinger_, at);
  } else if (e.type == SDL_MOUSEBUTTONUP && mouseFinger_) {
    input.fingerUp(*mouseFinger_, at);
    ids_.release(*mouseFinger_);
    mouseFinger_.reset();
  }
}

void InputMapper::mouseMotion(const SDL_MouseMotionEvent& e, eng::Input& input, const Screen& screen) {
  if (e.which == SDL_TOUCH_MOUSEID || !mouseFinger_) return;
  input.fingerMove(*mouseFinger_, fromWindow(e.x, e.y, screen));
}

void InputMapper::key(const SDL_KeyboardEvent& e, eng::Input& input) {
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

void InputMapper::cancelAll(eng::Input& input) {
  for (const auto& [key, id] : fingers_) {
    input.fingerCancel(id);
    ids_.release(id);
  }
  fingers_.clear();
  if (mouseFinger_) {
    input.fingerCancel(*mouseFinger_);
    ids_.release(*mouseFinger_);
    mouseFinger_.reset();
  }
}
