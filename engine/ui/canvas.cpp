#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

float Canvas::scaleFactor() const {
  const float h = static_cast<float>(input().screenHeight());
  return referenceResolution.y > 0.0f && h > 0.0f ? h / referenceResolution.y : 1.0f;
}

glm::vec2 Canvas::size() const {
  const float s = scaleFactor();
  return {static_cast<float>(input().screenWidth()) / s, static_cast<float>(input().screenHeight()) / s};
}

bool Canvas::isRoot() const {
  GameObject* p = gameObject().parent();
  return !p || !p->getComponentInParent<Canvas>();
}

void Canvas::onEnable() {
  events().addCanvas(*this);
  fitToScreen();
}

void Canvas::onDisable() { events().removeCanvas(*this); }

void Canvas::fitToScreen() {
  if (!isRoot()) return;
  const glm::vec2 now = size();
  if (laidOutFor_ && *laidOutFor_ != now) keepAnchoredPositions(*laidOutFor_);
  laidOutFor_ = now;
  const glm::vec2 centre = now * 0.5f;
  const glm::vec3 at = transform().localPosition();
  if (at.x != centre.x || at.y != centre.y) transform().setLocalPosition({centre.x, centre.y, at.z});
}

void Canvas::keepAnchoredPositions(glm::vec2 oldSize) {
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  if (!own) return;
  const glm::vec4 oldRect = own->rectOfSize(oldSize);
  for (const auto& child : gameObject().children())
    if (RectTransform* rt = child->getComponent<RectTransform>()) rt->keepAnchoredPosition(oldRect);
}

}  // namespace eng
