#pragma once

namespace eng {

// Runs every tween on scaled game time.
class TweenSystem {
 public:
  void step(float deltaTime);
};

}  // namespace eng
