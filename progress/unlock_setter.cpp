#include "progress/unlock_setter.h"

void UnlockSetter::onEnable() {
  applyFirstRunValues();
  loadStoredValues();
}

void UnlockSetter::applyFirstRunValues() {}

void UnlockSetter::loadStoredValues() {}
