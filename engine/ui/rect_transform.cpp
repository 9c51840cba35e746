/*
 * Works out a rectangle from the parent's, going up until a root canvas gives its size or there is
 * no parent RectTransform. rect() keeps its answer while the scene, attachment and layout epochs
 * stand still, and links() finds parent and canvas again when either of the first two moves. The
 * anchored position is not stored but converted to and from the local position through the anchor
 * reference point.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {

const RectTransform::Links& RectTransform::relink() const {
  links_.epoch = SceneEpoch::now();
  links_.attachments = GameObject::attachments();
  const GameObject* parent = gameObject().parent();
  links_.parent = parent ? parent->getComponent<RectTransform>() : nullptr;
  const Canvas* canvas = gameObject().getComponent<Canvas>();
  links_.root = canvas && canvas->isRoot() ? canvas : nullptr;
  links_.layout = 0;
  return links_;
}

glm::vec4 RectTransform::parentRect() const {
  const RectTransform* p = links().parent;
  return p ? p->rect() : glm::vec4(0.0f);
}

glm::vec2 RectTransform::anchorReferenceIn(glm::vec4 parent) const {
  const glm::vec2 corner(parent.x, parent.y);
  const glm::vec2 parentSize(parent.z, parent.w);
  // Anchors 0 and 1 with pivot 0.25 choose 0.25; in a parent 800 wide with its corner at -400 that
  // is -200.
  const glm::vec2 anchorPoint = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return corner + anchorPoint * parentSize;
}

glm::vec4 RectTransform::rectIn(glm::vec4 parent) const {
  // Anchors 0.25 and 0.75 in a parent 800 wide with a size delta of -20 give 400 - 20 = 380.
  return rectOfSize(glm::vec2(parent.z, parent.w) * (anchorMax_ - anchorMin_) + sizeDelta_);
}

glm::vec4 RectTransform::rectOfSize(glm::vec2 s) const { return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y}; }

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition()) - anchorReferenceIn(parentRect());
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  const glm::vec2 local = anchorReferenceIn(parentRect()) + p;
  transform().setLocalPosition({local.x, local.y, transform().localPosition().z});
}

glm::vec2 RectTransform::size() const {
  const glm::vec4 r = rect();
  return {r.z, r.w};
}

glm::vec4 RectTransform::rect() const {
  if (links_.current() && links_.layout == LayoutEpoch::now()) return links_.rect;
  const glm::vec4 r = measure();
  // Stamped only after measure(), as a relink() inside it sets `layout` back to 0.
  links_.layout = LayoutEpoch::now();
  links_.rect = r;
  return r;
}

glm::vec4 RectTransform::measure() const {
  if (const Canvas* root = links().root) return rectOfSize(root->size());
  return rectIn(parentRect());
}

void RectTransform::place(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue, glm::vec2 sizeValue,
                          glm::vec2 anchoredPositionValue) {
  setAnchorMin(anchorMinValue);
  setAnchorMax(anchorMaxValue);
  setPivot(pivotValue);
  setSizeDelta(sizeValue);
  // Comes last because it reads the anchors and pivot to find the local position, which later
  // changes to them would not update.
  setAnchoredPosition(anchoredPositionValue);
}

void RectTransform::keepAnchoredPosition(glm::vec4 oldParentRect) {
  const glm::vec4 newParentRect = parentRect();
  // An unchanged parent rectangle ends the walk for this whole branch.
  if (oldParentRect == newParentRect) return;
  // The children were placed in this rectangle as it was, so it is worked out from the old parent
  // and handed down.
  const glm::vec4 oldRect = rectIn(oldParentRect);
  const glm::vec2 shift = anchorReferenceIn(newParentRect) - anchorReferenceIn(oldParentRect);
  const glm::vec3 at = transform().localPosition();
  transform().setLocalPosition({at.x + shift.x, at.y + shift.y, at.z});
  for (const auto& child : gameObject().children())
    if (RectTransform* rt = child->getComponent<RectTransform>()) rt->keepAnchoredPosition(oldRect);
}

}  // namespace eng
