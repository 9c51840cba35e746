#include <gtest/gtest.h>

#include "engine/time/time.h"

namespace {

// A slow-down eased away reaches normal speed itself, not a hair below it, so
// calls due on game time fire on their frame; the speed never overshoots.
TEST(Time, EasingBackToNormalSpeedLandsOnExactlyOne) {
  for (const float smoothTime : {1.0f, 2.0f}) {
    eng::Time time;
    time.setTimeScale(0.2f);
    float velocity = 0.0f;
    for (int frame = 0; frame < 3600 && time.timeScale() != 1.0f; ++frame) {
      time.beginFrame(1.0f / 60.0f);
      time.easeTimeScaleToNormal(velocity, smoothTime);
      ASSERT_LE(time.timeScale(), 1.0f) << smoothTime;
    }
    EXPECT_EQ(time.timeScale(), 1.0f) << smoothTime;
    EXPECT_EQ(velocity, 0.0f) << smoothTime;
  }
}

}  // namespace
