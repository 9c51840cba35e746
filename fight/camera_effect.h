#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The fight camera: trails the point it follows.
class CameraEffect : public eng::Behaviour<CameraEffect> {
 public:
  static CameraEffect* _instance;

  eng::Ref<eng::GameObject> target;

  void onEnable() override;
  void onDisable() override;
};
