#include "fight/character_control.h"

CharacterControl* CharacterControl::_instance = nullptr;

void CharacterControl::onEnable() {
  if (!_instance) _instance = this;
}

void CharacterControl::onDisable() {
  if (_instance == this) _instance = nullptr;
}
