#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "input/swipes.h"

// Reads the first finger's whole stroke when it lifts: a short one is a tap
// on a half of the screen, a long one a swipe in one of six directions (the
// diagonal up swipes raise the fighter's up flag).
class NewSwipeScript : public eng::Behaviour<NewSwipeScript> {
 public:
  struct GetCardinalDirections {
    static const glm::vec2 Up;
    static const glm::vec2 Down;
    static const glm::vec2 Right;
    static const glm::vec2 Left;
    static const glm::vec2 UpRight;
    static const glm::vec2 UpLeft;
    static const glm::vec2 DownRight;
    static const glm::vec2 DownLeft;
  };

  float MinswipesLength = 5.0f;
  glm::vec2 _firstPressPos{0.0f};
  glm::vec2 _secondPressPos{0.0f};
  glm::vec2 _currentswipes{0.0f};
  static swipes swipesDirection;

  void update() override;

 private:
  // The gesture of a finished stroke, or None for a stroke of no direction.
  swipes classify(glm::vec2 endPosition);
};
