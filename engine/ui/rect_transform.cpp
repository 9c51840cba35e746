#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {

glm::vec4 RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  if (!parent) return glm::vec4(0.0f);
  const RectTransform* p = parent->getComponent<RectTransform>();
  return p ? p->rect() : glm::vec4(0.0f);
}

glm::vec2 RectTransform::anchorReference() const {
  const glm::vec4 pr = parentRect();
  const glm::vec2 corner(pr.x, pr.y);
  const glm::vec2 parentSize(pr.z, pr.w);
  const glm::vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
  return corner + anchorPoint * parentSize;
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition()) - anchorReference();
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  const glm::vec2 local = anchorReference() + p;
  transform().setLocalPosition({local.x, local.y, transform().localPosition().z});
}

glm::vec2 RectTransform::size() const {
  if (const Canvas* canvas = gameObject().getComponent<Canvas>(); canvas && canvas->isRoot()) return canvas->size();
  const glm::vec4 pr = parentRect();
  return glm::vec2(pr.z, pr.w) * (anchorMax - anchorMin) + sizeDelta;
}

glm::vec4 RectTransform::rect() const {
  const glm::vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::place(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue, glm::vec2 sizeValue,
                          glm::vec2 anchoredPositionValue) {
  anchorMin = anchorMinValue;
  anchorMax = anchorMaxValue;
  pivot = pivotValue;
  sizeDelta = sizeValue;
  setAnchoredPosition(anchoredPositionValue);
}

}  // namespace eng
