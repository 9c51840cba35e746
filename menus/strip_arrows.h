#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {
class Button;
}

// Dims the arrow of a selection strip that has no page left on its side:
// "prev" on the first page, "next" on the last, so neither looks pressable
// where it would do nothing.
class StripArrows : public eng::Behaviour<StripArrows> {
 public:
  eng::Ref<eng::GameObject> strip;
  eng::Ref<eng::Button> prev;
  eng::Ref<eng::Button> next;
  int pageCount = 1;

  void update() override;
};
