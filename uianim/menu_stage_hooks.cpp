/*
 * The hooks are static, one shared pair that clear empties together.
 */
#include "uianim/menu_stage_hooks.h"

std::function<void(Pages)> MenuStageHooks::pageShown;
std::function<void()> MenuStageHooks::hitParticles;

void MenuStageHooks::clear() {
  pageShown = nullptr;
  hitParticles = nullptr;
}
