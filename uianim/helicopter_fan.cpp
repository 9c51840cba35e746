#include "uianim/helicopter_fan.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

void HelicopterFan::update() { transform().rotate({0.0f, speed * eng::time().deltaTime(), 0.0f}, eng::Space::self); }
