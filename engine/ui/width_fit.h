#pragma once

#include "engine/core/component.h"

namespace eng {

// Keeps a layout that needs at least `minWidth` canvas units whole on a
// narrower screen. The element covers its parent; where the parent is
// narrower than `minWidth` it shrinks evenly, its own rectangle growing to
// `minWidth` units, so the elements anchored inside keep their sizes and gaps
// relative to each other and none runs into another or off the screen.
class WidthFit : public Behaviour<WidthFit> {
 public:
  float minWidth = 0.0f;

  // Lays the element out for its parent's width now; the event system's
  // resize and the frame's late update bring it up to date on their own.
  void fit();

  void onEnable() override { fit(); }
  void lateUpdate() override { fit(); }
  void settle() override { fit(); }
};

}  // namespace eng
