#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The back key of the menu "NewMenu" and the screens around it: a screen
// steps back to `backTo` (level choice to arena choice, everything else to
// the menu); the menu itself, with no step left, asks whether to leave the
// game in `exitPopUp`. A press while the pop-up is open closes it again.
class FlowBackKey : public eng::Behaviour<FlowBackKey> {
 public:
  std::string backTo;
  eng::Ref<eng::GameObject> exitPopUp;

  static void bindMethods(eng::Methods<FlowBackKey>& m);

  void update() override;

  void OnExitYes();
  void OnExitNo();
};
