#pragma once

#include "engine/core/component.h"

// A short note that answers a press the game cannot carry out (more games,
// a locked choice): shown at once, gone after `seconds`, again on a new press.
class FlashNote : public eng::Behaviour<FlashNote> {
 public:
  float seconds = 2.5f;

  static void bindMethods(eng::Methods<FlashNote>& m);

  void Show();
  void Hide();
};
