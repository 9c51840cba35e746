#pragma once

#include "engine/core/component.h"

// A piece of a prop that bursts apart: shortly after it starts, the prop
// leaves what holds it and the piece is blown outwards.
class Test : public eng::Behaviour<Test> {
 public:
  static void bindMethods(eng::Methods<Test>& m);

  void start() override;
  void After();
};
