#include <gtest/gtest.h>

#include "input/new_swipe_script.h"
#include "tests/input/touch_fixture.h"

namespace {

using Screen = TouchScreen<NewSwipeScript>;

}  // namespace

// Angles are measured from the screen's right, counter-clockwise.
TEST(NewSwipeScript, StrokesFallIntoTheirSectors) {
  struct Case {
    glm::vec2 from;
    glm::vec2 travel;
    swipes gesture;
    bool up;
  };
  const Case cases[] = {
      {{900, 300}, {4, 0}, swipes::tapRight, false},     // a 4-pixel drag is a tap
      {{640, 300}, {0, 0}, swipes::tapLeft, false},      // the middle column counts as left
      {{641, 300}, {0, 0}, swipes::tapRight, false},
      {{640, 300}, along(45, 200), swipes::right, true},
      {{640, 300}, along(135, 200), swipes::left, true},
      {{640, 300}, along(80, 200), swipes::up, false},
      {{640, 300}, along(20, 200), swipes::right, false},
      {{640, 300}, along(190, 200), swipes::left, false},  // 10 below the horizontal
      {{640, 300}, along(200, 200), swipes::down, false},  // 20 below it
      {{640, 300}, along(300, 200), swipes::down, false},  // 30 off straight down
  };
  for (const Case& c : cases) {
    // Still inside the opening lock, so the fighter keeps the up flag it is handed.
    Screen screen(false);
    screen.stroke(c.from, c.travel);
    EXPECT_EQ(NewSwipeScript::swipesDirection, c.gesture) << c.travel.x << "," << c.travel.y;
    EXPECT_EQ(screen.fighter->upAlso, c.up) << c.travel.x << "," << c.travel.y;
  }
}

TEST(NewSwipeScript, ASecondFingerIsIgnored) {
  Screen screen;
  eng::input().fingerDown(0, {300, 300});
  screen.frames(1);
  screen.stroke({640, 300}, {200, 0}, 2, 1);
  EXPECT_EQ(NewSwipeScript::swipesDirection, swipes::None);
  EXPECT_EQ(screen.fighter->selectedKick, kicks::empty);
}

TEST(NewSwipeScript, NothingIsReadOnceTheFightIsDecided) {
  for (const gameState state : {gameState::levelCompleted, gameState::levelFailed}) {
    Screen screen;
    screen.referee->_state = state;
    screen.stroke({640, 300}, {200, 0});
    EXPECT_EQ(NewSwipeScript::swipesDirection, swipes::None);
    EXPECT_EQ(screen.fighter->selectedKick, kicks::empty);
  }
}
