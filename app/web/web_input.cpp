#include "app/web/web_input.h"

#include <cstring>

#include "app/window/finger_ids.h"
#include "app/window/key_gestures.h"
#include "engine/input/input.h"

void WebInput::setScreen(glm::vec2 cssSize, float pixelRatio) {
  cssSize_ = cssSize;
  ratio_ = pixelRatio;
}

glm::vec2 WebInput::toPixels(glm::vec2 css) const { return {css.x * ratio_, (cssSize_.y - css.y) * ratio_}; }

void WebInput::touchDown(long identifier, glm::vec2 css, eng::Input& input) {
  if (fingers_.count(identifier)) return;
  const int id = ids_.acquire();
  fingers_.emplace(identifier, id);
  input.fingerDown(id, toPixels(css));
}

void WebInput::touchMove(long identifier, glm::vec2 css, eng::Input& input) {
  auto it = fingers_.find(identifier);
  if (it != fingers_.end()) input.fingerMove(it->second, toPixels(css));
}

void WebInput::touchUp(long identifier, glm::vec2 css, eng::Input& input, bool cancelled) {
  auto it = fingers_.find(identifier);
  if (it == fingers_.end()) return;
  if (cancelled) input.fingerCancel(it->second);
  else input.fingerUp(it->second, toPixels(css));
  ids_.release(it->second);
  fingers_.erase(it);
}

void WebInput::mouseDown(glm::vec2 css, eng::Input& input) {
  if (mouseFinger_) return;
  mouseFinger_ = ids_.acquire();
  input.fingerDown(*mouseFinger_, toPixels(css));
}

void WebInput::mouseMove(glm::vec2 css, eng::Input& input) {
  if (mouseFinger_) input.fingerMove(*mouseFinger_, toPixels(css));
}

void WebInput::mouseUp(glm::vec2 css, eng::Input& input) {
  if (!mouseFinger_) return;
  input.fingerUp(*mouseFinger_, toPixels(css));
  ids_.release(*mouseFinger_);
  mouseFinger_.reset();
}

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

void WebInput::cancelAll(eng::Input& input) {
  for (const auto& [identifier, id] : fingers_) {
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
