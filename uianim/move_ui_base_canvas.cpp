#include "uianim/move_ui_base_canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void MoveUiBaseCanvas::bindMethods(eng::Methods<MoveUiBaseCanvas>& m) {
  m.add("Call", &MoveUiBaseCanvas::Call);
  m.add("Reverse", &MoveUiBaseCanvas::Reverse);
  m.add("ChangeVal", &MoveUiBaseCanvas::ChangeVal);
}

void MoveUiBaseCanvas::onCreate() { _parent = transform().root().gameObject().getComponent<eng::RectTransform>(); }

// Runs once per component life: re-activating the element neither hides it
// again nor flips the slide distance twice.
void MoveUiBaseCanvas::start() {
  if (fades()) _img = gameObject().getComponent<eng::Image>();
  _thisTrans = gameObject().getComponent<eng::RectTransform>();
  const glm::vec2 rootSize = _parent ? _parent->size() : glm::vec2(0.0f);
  yDividedValue = rootSize.y == 0.0f ? 800.0f : rootSize.y;
  xDividedValue = rootSize.x == 0.0f ? 1280.0f : rootSize.x;
  if (time == 0.0f) time = 1.0f;
  xDir = effect == EffectType::left || effect == EffectType::right;
  yDir = effect == EffectType::up || effect == EffectType::down;
  temp = glm::vec3(_thisTrans ? _thisTrans->anchoredPosition() : glm::vec2(0.0f), 0.0f);
  if (_thisTrans) takeAnchors(_thisTrans->pivot());
  slideTargets();
  enterStartState();
  if (_thisTrans) _thisTrans->setAnchoredPosition(glm::vec2(temp));
  if (directPlay) Call();
}

// Exact tests: a pivot between the edges leaves both flags of its axis unset.
void MoveUiBaseCanvas::takeAnchors(glm::vec2 pivot) {
  if (pivot.x == 1.0f) {
    rightAnchor = true;
    leftAnchor = false;
  }
  if (pivot.x == 0.0f) {
    leftAnchor = true;
    rightAnchor = false;
  }
  if (pivot.y == 0.0f) {
    downAnchor = true;
    upAnchor = false;
  }
  if (pivot.y == 1.0f) {
    upAnchor = true;
    downAnchor = false;
  }
}

// The element is taken to hang from the root's edge on its pivot's side; a
// centred pivot slides to the root's middle. The right edge subtracts the
// laid-out x, as the menus' layouts were made for.
void MoveUiBaseCanvas::slideTargets() {
  const float halfWidth = xDividedValue * 0.5f;
  const float halfHeight = yDividedValue * 0.5f;
  if (leftAnchor) _valX = temp.x - halfWidth;
  if (rightAnchor) _valX = halfWidth - temp.x;
  if (downAnchor) _valY = temp.y - halfHeight;
  if (upAnchor) _valY = temp.y + halfHeight;
}

// Right and up keep the negated distance, so the exit leaves on the side the
// element came in from.
void MoveUiBaseCanvas::enterStartState() {
  switch (effect) {
    case EffectType::left: temp.x -= addValue; break;
    case EffectType::right:
      temp.x += addValue;
      addValue = -addValue;
      break;
    case EffectType::up:
      temp.y += addValue;
      addValue = -addValue;
      break;
    case EffectType::down: temp.y -= addValue; break;
    case EffectType::alphaFade:
      if (_img) _img->color = {1.0f, 1.0f, 1.0f, 0.0f};
      break;
    case EffectType::clockRadius:
      if (_img) _img->setFillAmount(0.0f);
      break;
    case EffectType::scale: transform().setLocalScale(glm::vec3(0.0f)); break;
    case EffectType::directPlay: break;
  }
}

// The test keys: R plays the exit, C the entrance, in that order.
void MoveUiBaseCanvas::update() {
  if (eng::input().keyDown(eng::Key::R)) Reverse();
  if (eng::input().keyDown(eng::Key::C)) Call();
}

void MoveUiBaseCanvas::Call() {
  slide(_valX, _valY, delay);
  if (fades())
    eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = time, .delay = delay, .ease = effectType,
                                .loop = loopType, .onUpdate = "ChangeVal"});
  if (effect == EffectType::scale)
    eng::scaleTo(gameObject(), {.x = 1, .y = 1, .z = 1, .time = time, .delay = delay, .ease = effectType});
}

void MoveUiBaseCanvas::Reverse() {
  slide(_valX - addValue, _valY - addValue, revdelay);
  if (fades())
    eng::valueTo(gameObject(), {.from = 1, .to = 0, .time = time, .delay = revdelay, .ease = effectType,
                                .loop = loopType, .onUpdate = "ChangeVal"});
  if (effect == EffectType::scale)
    eng::scaleTo(gameObject(), {.x = 0, .y = 0, .z = 0, .time = revTime, .delay = revdelay, .ease = revEffectType});
}

// A slide along the element's own axis, to local x or local y.
void MoveUiBaseCanvas::slide(float x, float y, float after) const {
  if (xDir)
    eng::moveTo(gameObject(), {.x = x, .time = time, .delay = after, .ease = effectType, .loop = loopType,
                               .isLocal = true});
  if (yDir)
    eng::moveTo(gameObject(), {.y = y, .time = time, .delay = after, .ease = effectType, .loop = loopType,
                               .isLocal = true});
}

void MoveUiBaseCanvas::ChangeVal(float newVal) {
  if (!_img) return;
  if (effect == EffectType::alphaFade) _img->color = {1.0f, 1.0f, 1.0f, newVal};
  if (effect == EffectType::clockRadius) _img->setFillAmount(newVal);
}
