#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

// Reads every finger while it moves: a quick stroke past the minimum is a
// swipe along its main axis, a short touch a tap. Knows no diagonals.
// Dormant: no scene attaches it; every fight reads its gestures through
// NewSwipeScript.
class SwipeScript : public eng::Behaviour<SwipeScript> {
 public:
  float fingerStartTime = 0.0f;
  glm::vec2 fingerStartPos{0.0f};
  bool isSwipe = false;
  float minSwipeDist = 10.0f;
  float maxSwipeTime = 0.5f;

  void update() override;

 private:
  void moved(glm::vec2 position);
  void ended(glm::vec2 position) const;
  bool IsPointerOverUIObject(int fingerId) const;
};
