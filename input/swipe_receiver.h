#pragma once

#include "input/swipes.h"

// Whoever the recognisers hand their gestures to: the player fighter, which
// registers itself while it is active. Through this the recognisers stay
// free of the fight they feed.
class SwipeReceiver {
 public:
  // The receiver of the running fight, or none outside a fight.
  inline static SwipeReceiver* active = nullptr;

  // False once the fight is won or lost: gestures are no longer read.
  virtual bool takesSwipes() const = 0;
  virtual void TakeInputSwipe(swipes swipe) = 0;
  // The diagonal up swipes arrive as left and right with this flag raised.
  virtual void raiseUpFlag() = 0;
  // A vertical swipe of the older recogniser turns the fighter to that half.
  virtual void faceScreenHalf(bool left) = 0;

 protected:
  ~SwipeReceiver() = default;
};
