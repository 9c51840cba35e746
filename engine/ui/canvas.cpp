#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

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

void Canvas::fitToScreen() {
  if (!isRoot()) return;
  const glm::vec2 centre = size() * 0.5f;
  const glm::vec3 now = transform().localPosition();
  if (now.x != centre.x || now.y != centre.y) transform().setLocalPosition({centre.x, centre.y, 0.0f});
}

}  // namespace eng
