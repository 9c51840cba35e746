/*
 * Checks how the governor picks the ratio of device pixels to CSS pixels. setScreen gives the
 * starting ratio from size and device ratio, and frameShown then moves it within that range as
 * frame times come in, a window of kWindow frames at a time.
 */
#include <gtest/gtest.h>

#include "app/runner/resolution_governor.h"

namespace {

void show(ResolutionGovernor& g, int frames, double seconds) {
  for (int k = 0; k < frames; ++k) g.frameShown(seconds);
}

TEST(ResolutionGovernor, StartsAtTheDeviceRatioCappedAtTwoAndWithinTheBudget) {
  struct Case {
    glm::vec2 css;
    float device;
    float ratio;
  };
  // 1280x720 at 1.5 gives 2073600 pixels and keeps its ratio, while 1920x1080 has that many at
  // ratio 1 and is held to about 1.0063.
  for (const Case& c : {Case{{844, 390}, 3.0f, 2.0f}, Case{{844, 390}, 1.0f, 1.0f}, Case{{1280, 720}, 1.5f, 1.5f},
                        Case{{1920, 1080}, 2.0f, 1.0063f}, Case{{3840, 2160}, 1.0f, 0.5032f}}) {
    ResolutionGovernor g;
    g.setScreen(c.css, c.device);
    EXPECT_NEAR(g.ratio(), c.ratio, 1e-3) << c.css.x << "x" << c.css.y << " at " << c.device;
    EXPECT_LE(c.css.x * c.css.y * g.ratio() * g.ratio(), ResolutionGovernor::kPixelBudget * 1.0001);
  }
}

TEST(ResolutionGovernor, LongFramesLowerItToOnePixelPerCssPixelAndQuickOnesBringItBack) {
  ResolutionGovernor g;
  g.setScreen({844, 390}, 3.0f);
  show(g, ResolutionGovernor::kWindow, 1.0 / 60);
  EXPECT_FLOAT_EQ(g.ratio(), 2.0f);
  show(g, ResolutionGovernor::kWindow, 1.0 / 15);
  EXPECT_FLOAT_EQ(g.ratio(), 1.7f);
  // Twenty more slow windows must stop at 1.0, not step past it.
  show(g, 20 * ResolutionGovernor::kWindow, 1.0 / 15);
  EXPECT_FLOAT_EQ(g.ratio(), 1.0f);
  show(g, 100 * ResolutionGovernor::kWindow, 1.0 / 60);
  EXPECT_FLOAT_EQ(g.ratio(), 2.0f);
}

TEST(ResolutionGovernor, AScreenTurnedKeepsTheRatioInItsNewRange) {
  ResolutionGovernor g;
  g.setScreen({844, 390}, 3.0f);
  g.setScreen({1920, 1080}, 3.0f);
  EXPECT_NEAR(g.ratio(), 1.0063f, 1e-3);
}

}  // namespace
