#pragma once

#include <functional>

#include "uianim/pages.h"

// The menu stage's controller stands above the UI animation, so the stage
// lends the pages and the menu fighter its two entries when it is built. Empty
// outside the stage: a fight's pages and props have no one to tell.
struct MenuStageHooks {
  static std::function<void(Pages)> pageShown;  // an entrance brings this page in
  static std::function<void()> hitParticles;    // the menu fighter's flip hit lands

  static void clear();
};
