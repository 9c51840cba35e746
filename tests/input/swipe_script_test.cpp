/*
 * Drives SwipeScript with scripted touches and reads the result from the fighter: the move it
 * selected and the way it faces. Most cases send a whole stroke through the shared screen fixture;
 * the slow ones place, hold and lift the finger by hand to control time and distance separately.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "input/swipe_script.h"
#include "scenes/ui_kit.h"
#include "tests/input/touch_fixture.h"

namespace {

using Screen = TouchScreen<SwipeScript>;

}  // namespace

TEST(SwipeScript, QuickStrokesSwipeAlongTheirMainAxisAndShortTouchesTap) {
  struct Case {
    glm::vec2 from;
    glm::vec2 travel;
    int movingFrames;
    kicks move;
    float facing;
  };
  // The last row moves 12 / 40 = 0.3 pixels a frame, so it passes 10 pixels in its 34th frame,
  // about 0.57 s in: too late for a swipe and, at 12 pixels, too far for a tap.
  const Case cases[] = {
      {{640, 300}, {60, 5}, 2, kicks::LegMiddle3, 90.0f},
      {{640, 300}, {-60, 5}, 2, kicks::LegMiddle3, 270.0f},
      {{300, 300}, {12, 12}, 2, kicks::ToCenterPoint, 270.0f},  // even travel is vertical; left half turns left
      {{900, 300}, {0, 40}, 2, kicks::ToCenterPoint, 90.0f},
      {{300, 300}, {3, 0}, 2, kicks::HandSpecialMiddle, 270.0f},
      {{900, 300}, {3, 0}, 2, kicks::HandSpecialMiddle, 90.0f},
      {{640, 300}, {12, 0}, 40, kicks::empty, 90.0f},  // past 10 pixels only after 0.5 s
  };
  for (const Case& c : cases) {
    Screen screen;
    // Starting from 90 degrees, a row that ends at 270 can only have been turned by its stroke.
    screen.fighter->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    screen.stroke(c.from, c.travel, c.movingFrames);
    EXPECT_EQ(screen.fighter->selectedKick, c.move) << c.travel.x << "," << c.travel.y;
    EXPECT_FLOAT_EQ(screen.facing(), c.facing) << c.travel.x << "," << c.travel.y;
  }
}

TEST(SwipeScript, ASlowStrokeEndingCloseIsATapAndFarIsNothing) {
  Screen screen;
  eng::input().fingerDown(0, {900, 300});
  screen.frames(40);
  // The finger strays 25 pixels after 40 frames, about 0.67 s, but lifts 5 pixels from its start:
  // the place of the lift decides, not the farthest point.
  eng::input().fingerMove(0, {925, 300});
  screen.frames(1);
  eng::input().fingerUp(0, {905, 300});
  screen.frames(1);
  EXPECT_EQ(screen.fighter->selectedKick, kicks::HandSpecialMiddle);
  Screen far;
  eng::input().fingerDown(0, {900, 300});
  far.frames(40);
  eng::input().fingerUp(0, {940, 300});
  far.frames(1);
  EXPECT_EQ(far.fighter->selectedKick, kicks::empty);
}

TEST(SwipeScript, ATouchOnASelectedButtonIsIgnored) {
  Screen screen;
  eng::GameObject& canvas = kit::canvas(eng::activeScene(), "Hud");
  kit::button(canvas, "Pause", {.anchor = {0.5f, 0.5f}, .anchorMax = std::nullopt, .pivot = {0.5f, 0.5f},
                                .size = {300.0f, 300.0f}, .pos = {0.0f, 0.0f}},
              "II", *screen.fighter, "OnPunch");
  screen.frames(1);
  screen.stroke({640, 360}, {60, 0});
  EXPECT_EQ(screen.fighter->selectedKick, kicks::empty);
  // The same stroke away from the button gives a kick, which shows that the first was dropped for
  // where it began.
  screen.stroke({100, 100}, {60, 0});
  EXPECT_EQ(screen.fighter->selectedKick, kicks::LegMiddle3);
}

TEST(SwipeScript, NothingIsReadOnceTheFightIsDecided) {
  Screen screen;
  screen.referee->_state = gameState::levelFailed;
  screen.stroke({900, 300}, {3, 0});
  EXPECT_EQ(screen.fighter->selectedKick, kicks::empty);
}
