#pragma once

#include "engine/core/component.h"

// A prop that lingers for five seconds, then fades away over five more.
class BoxTemp : public eng::Behaviour<BoxTemp> {
 public:
  static void bindMethods(eng::Methods<BoxTemp>& m);

  void start() override;
  void After();
};
