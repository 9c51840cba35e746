#pragma once

#include "engine/core/component.h"

// Receives the fighter's animation events on its animated model: blocking
// moves retag the fighter "Block" while they cover it.
class ForAnimationEvent : public eng::Behaviour<ForAnimationEvent> {
 public:
  static void bindMethods(eng::Methods<ForAnimationEvent>& m);

  void OnColliderOff();
  void OnColliderOn();
  void OnPunch();
  void SwipeFalse();
};
