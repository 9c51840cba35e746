/*
 * Stretches the element over its parent and, on a narrow one, scales it down while enlarging its
 * rectangle by the same factor.
 */
#include "engine/ui/width_fit.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void WidthFit::fit() {
  RectTransform* rt = gameObject().getComponent<RectTransform>();
  if (!rt) return;
  const glm::vec4 parent = rt->parentRect();
  const glm::vec2 parentSize(parent.z, parent.w);
  const float scale = parent.z > 0.0f && parent.z < minWidth ? parent.z / minWidth : 1.0f;
  // A parent 600 wide with minWidth 800 gives scale 0.75 and width 800, so sizeDelta.x is 200.
  const glm::vec2 sizeDelta = parentSize / scale - parentSize;
  const glm::vec4 before = rt->rect();
  // fit() runs every frame; an unchanged layout stops here, leaving the children untouched.
  if (rt->anchorMin() == glm::vec2(0.0f) && rt->anchorMax() == glm::vec2(1.0f) && rt->sizeDelta() == sizeDelta &&
      transform().localScale() == glm::vec3(scale, scale, 1.0f))
    return;
  rt->setAnchorMin(glm::vec2(0.0f));
  rt->setAnchorMax(glm::vec2(1.0f));
  rt->setSizeDelta(sizeDelta);
  rt->setAnchoredPosition({0.0f, 0.0f});
  transform().setLocalScale({scale, scale, 1.0f});
  for (const auto& child : gameObject().children())
    if (RectTransform* c = child->getComponent<RectTransform>()) c->keepAnchoredPosition(before);
}

}  // namespace eng
