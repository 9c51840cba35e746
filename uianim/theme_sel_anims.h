#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The arena screen's two corner buttons spring up when it starts.
class ThemeSelAnims : public eng::Behaviour<ThemeSelAnims> {
 public:
  eng::Ref<eng::GameObject> HomeBtn;
  eng::Ref<eng::GameObject> moreBtn;

  void start() override;
};
