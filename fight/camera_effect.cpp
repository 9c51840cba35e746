#include "fight/camera_effect.h"

CameraEffect* CameraEffect::_instance = nullptr;

void CameraEffect::onEnable() {
  if (!_instance) _instance = this;
}

void CameraEffect::onDisable() {
  if (_instance == this) _instance = nullptr;
}
