#include "uianim/button_movement.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

// An element hanging from its right or top edge slides to half the screen on
// that axis; any other slides to where the push left it, as a local place.
void ButtonMovement::onEnable() {
  _thisRECT = gameObject().getComponent<eng::RectTransform>();
  if (!_thisRECT) return;
  const float halfWidth = static_cast<float>(eng::input().screenWidth() / 2);
  const float halfHeight = static_cast<float>(eng::input().screenHeight() / 2);
  glm::vec2 at = _thisRECT->anchoredPosition();
  if (xDir) at.x += fromLeft ? -halfWidth : halfWidth;
  if (yDir) at.y += fromTop ? -halfHeight : halfHeight;
  _thisRECT->setAnchoredPosition(at);
  xval = _thisRECT->pivot().x == 1.0f ? halfWidth : at.x;
  yval = _thisRECT->pivot().y == 1.0f ? halfHeight : at.y;
  eng::moveTo(gameObject(), {.x = xval, .y = yval, .time = time, .delay = delay, .ease = _easeType, .isLocal = true});
}
