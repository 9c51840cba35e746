/*
 * Fits the root canvas to the screen's safe area and gives the scale between its units and pixels.
 * Size, thumb size and centre are all pixels divided by scaleFactor(). Enabling a canvas registers
 * it for later fits, then fits it at once. A fit compares the new size with the last one laid out,
 * lets the children keep their anchored positions if it changed, and then centres the canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layout_epoch.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// A safe area 1080 pixels high over a reference height of 720 gives 1.5. With no screen or
// reference height yet the factor is 1, so callers can divide by it.
float Canvas::scaleFactor() const {
  const float h = input().screenHeight() > 0 ? input().safeArea().w : 0.0f;
  return referenceResolution_.y > 0.0f && h > 0.0f ? h / referenceResolution_.y : 1.0f;
}

void Canvas::setReferenceResolution(glm::vec2 size) {
  if (size == referenceResolution_) return;
  referenceResolution_ = size;
  LayoutEpoch::advance();
}

glm::vec2 Canvas::size() const {
  const glm::vec4 safe = input().safeArea();
  return glm::vec2(safe.z, safe.w) / scaleFactor();
}

// Half a CSS pixel over, so rounding never leaves a button short of it.
float Canvas::thumbSize() const { return (kThumbCssPixels + 0.5f) * input().pixelsPerCssPixel() / scaleFactor(); }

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
  // The first fit has no earlier size to measure from, so it only records one.
  if (laidOutFor_ && *laidOutFor_ != now) keepAnchoredPositions(*laidOutFor_);
  laidOutFor_ = now;
  const glm::vec4 safe = input().safeArea();
  const glm::vec2 centre = (glm::vec2(safe.x, safe.y) + glm::vec2(safe.z, safe.w) * 0.5f) / scaleFactor();
  const glm::vec3 at = transform().localPosition();
  // An unmoved centre leaves the transform unwritten; z is kept.
  if (at.x != centre.x || at.y != centre.y) transform().setLocalPosition({centre.x, centre.y, at.z});
}

void Canvas::keepAnchoredPositions(glm::vec2 oldSize) {
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  if (!own) return;
  const glm::vec4 oldRect = own->rectOfSize(oldSize);
  for (const auto& child : gameObject().children())
    if (RectTransform* rt = child->getComponent<RectTransform>()) rt->keepAnchoredPosition(oldRect);
}

Canvas* rootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  // The walk goes on past the first canvas found, so the outermost wins.
  for (const GameObject* o = &object; o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) root = c;
  return root;
}

}  // namespace eng
