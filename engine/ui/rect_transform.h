#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/layout_epoch.h"
#include "engine/core/scene_epoch.h"

namespace eng {

class Canvas;

// The rectangle of a UI element inside its parent's rectangle. The object's
// local position stays the one source of truth, so tweens that move the
// object and code that sets the anchored position agree:
//   local position = parent rect corner + anchor point chosen by the pivot
//                    + anchored position            (relative to the parent's pivot)
// A parent without a RectTransform counts as a zero-size rectangle at its
// origin. Its settings change through setters, which count each change in
// the LayoutEpoch: a rectangle asked for again in a frame in which no layout
// changed is the one worked out before.
class RectTransform final : public Behaviour<RectTransform> {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(glm::vec2 v) { change(anchorMin_, v); }
  void setAnchorMax(glm::vec2 v) { change(anchorMax_, v); }
  void setPivot(glm::vec2 v) { change(pivot_, v); }
  void setSizeDelta(glm::vec2 v) { change(sizeDelta_, v); }

  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 p);
  // Width and height of this rectangle.
  glm::vec2 size() const;
  // This rectangle in its own space: (x, y) of the lower-left corner relative
  // to the pivot, then (width, height).
  glm::vec4 rect() const;
  // The rectangle as rect() gives it, were the element `size` wide and high.
  glm::vec4 rectOfSize(glm::vec2 size) const;
  // Lays the element out in one call (anchors and pivot first, then size and place).
  void place(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue, glm::vec2 size,
             glm::vec2 anchoredPositionValue);

  // The parent's rectangle (as rect()), or a zero rectangle.
  glm::vec4 parentRect() const;
  // The parent's rectangle was `oldParentRect` when this element and those
  // below it were placed: moves them so they keep their anchored positions.
  void keepAnchoredPosition(glm::vec4 oldParentRect);
  // This rectangle (as rect()) inside a parent rectangle `parent` (as
  // parentRect()), for a walk down a tree that knows the parent's already.
  glm::vec4 rectIn(glm::vec4 parent) const;

 private:
  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  static void change(glm::vec2& setting, glm::vec2 value) {
    if (setting == value) return;
    setting = value;
    LayoutEpoch::advance();
  }

  // Where the rectangle's size comes from: the parent's RectTransform, or
  // this object's own canvas where that is a root. Found again once an
  // object moved or went, or a component came or went. The rectangle as
  // rect() last worked it out holds while, besides, no layout changed
  // (`layout` is 0 until it is worked out under the links found). A copy
  // finds its own.
  struct Links {
    std::uint64_t epoch = 0;
    std::uint64_t attachments = 0;
    const RectTransform* parent = nullptr;
    const Canvas* root = nullptr;
    std::uint64_t layout = 0;
    glm::vec4 rect{0.0f};
    Links() = default;
    Links(const Links&) {}
    Links& operator=(const Links&) {
      epoch = 0;
      return *this;
    }
    bool current() const { return epoch == SceneEpoch::now() && attachments == GameObject::attachments(); }
  };
  mutable Links links_;
  const Links& links() const { return links_.current() ? links_ : relink(); }
  const Links& relink() const;
  glm::vec4 measure() const;

  glm::vec2 anchorReferenceIn(glm::vec4 parent) const;
};

}  // namespace eng
