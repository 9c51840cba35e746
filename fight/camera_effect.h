#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The fight camera: trails the point it follows, a little slower at first.
class CameraEffect : public eng::Behaviour<CameraEffect> {
 public:
  static CameraEffect* _instance;

  eng::Ref<eng::GameObject> target;
  float yOffset = 1.6f;
  float distance = 5.0f;
  float lookOffset = 0.6f;
  float rotZVal = 0.0f;
  float speedOfCamMovement = 0.1f;

  static void bindMethods(eng::Methods<CameraEffect>& m);

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void lateUpdate() override;
  void CametaEffectShake();
};
