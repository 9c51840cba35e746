/*
 * Checks how FrameSteps(0.05, 4) splits elapsed time into equal steps: 0.066 s becomes two of
 * 0.033, 3 s is cut to four of 0.05, and zero or negative time still gives one step of 0.
 */
#include <gtest/gtest.h>

#include "app/runner/frame_steps.h"

namespace {

TEST(FrameSteps, ALongFrameIsPlayedAsTheStepsItOwes) {
  const FrameSteps steps(0.05, 4);
  struct Case {
    double elapsed;
    int count;
    double each;
  };
  for (const Case& c : {Case{0.016, 1, 0.016}, Case{0.05, 1, 0.05}, Case{0.066, 2, 0.033}, Case{0.15, 3, 0.05},
                        Case{0.19, 4, 0.0475}, Case{0.2, 4, 0.05}, Case{3.0, 4, 0.05}, Case{0.0, 1, 0.0},
                        Case{-1.0, 1, 0.0}}) {
    const FrameSteps::Plan p = steps.plan(c.elapsed);
    EXPECT_EQ(p.count, c.count) << c.elapsed;
    EXPECT_NEAR(p.each, c.each, 1e-9) << c.elapsed;
  }
}

}  // namespace
