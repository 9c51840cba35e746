/*
 * Checks that key presses turned into made-up finger gestures reach the game as ordinary touches.
 * A test starts a gesture, and play steps it frame by frame into an eng::Input while noting the
 * touches seen there. Finger numbers come from a FingerIds shared with real pointers, which keeps
 * the two apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/window/finger_ids.h"
#include "app/window/key_gestures.h"
#include "engine/input/input.h"

namespace {

using G = KeyGestures::Gesture;

// What the game saw of a gesture: one phase per touch and frame, where it began, where it was
// last, and its number. The finger stays -1 if no touch came.
struct Seen {
  std::vector<eng::TouchPhase> phases;
  glm::vec2 from{0.0f}, to{0.0f};
  int finger = -1;
};

// Runs frames as the window does (gesture step, then the engine's input
// frame) until the gesture is over, recording what the game would see.
Seen play(KeyGestures& gestures, eng::Input& input) {
  Seen seen;
  // Going on while touches remain lets the final Ended be seen and cleared. The cap of 20 frames
  // keeps a gesture that never finishes from hanging the test.
  for (int frame = 0; frame < 20 && (gestures.busy() || input.touchCount() > 0); ++frame) {
    gestures.step(input);
    input.beginFrame();
    for (const eng::Touch& t : input.touches()) {
      seen.phases.push_back(t.phase);
      if (t.phase == eng::TouchPhase::Began) seen.from = t.position;
      seen.to = t.position;
      seen.finger = t.fingerId;
    }
  }
  return seen;
}

}  // namespace

TEST(KeyGestures, EachKeyGestureReadsAsOneFingerPath) {
  struct Case {
    G gesture;
    glm::vec2 direction;  // expected direction of travel; zero for taps
    bool rightHalf;       // for taps: where the finger lands
  };
  const Case cases[] = {
      {G::left, {-1, 0}, false},   {G::right, {1, 0}, false},     {G::up, {0, 1}, false},
      {G::down, {0, -1}, false},   {G::upLeft, {-1, 1}, false},   {G::upRight, {1, 1}, false},
      {G::tapLeft, {0, 0}, false}, {G::tapRight, {0, 0}, true},
  };
  using P = eng::TouchPhase;
  for (const Case& c : cases) {
    FingerIds ids;
    KeyGestures gestures(ids);
    eng::Input input(1280, 720);
    gestures.start(c.gesture);
    const Seen seen = play(gestures, input);
    const glm::vec2 travel = seen.to - seen.from;
    if (c.direction == glm::vec2(0.0f)) {
      EXPECT_EQ(seen.phases, (std::vector<P>{P::Began, P::Ended})) << static_cast<int>(c.gesture);
      EXPECT_EQ(travel, glm::vec2(0.0f));
      // 640 is the middle of the 1280 pixel width.
      EXPECT_EQ(seen.from.x > 640.0f, c.rightHalf);
    } else {
      EXPECT_EQ(seen.phases, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Moved, P::Ended}))
          << static_cast<int>(c.gesture);
      EXPECT_GT(glm::length(travel), 100.0f);
      // The dot product of two unit vectors is 1 only when they point the same way, so this checks
      // direction whatever the length. Up is positive y.
      EXPECT_NEAR(glm::dot(glm::normalize(travel), glm::normalize(c.direction)), 1.0f, 1e-4f)
          << static_cast<int>(c.gesture);
    }
  }
}

TEST(KeyGestures, UpAndDownLandOnTheHalfLastStruckTowards) {
  FingerIds ids;
  KeyGestures gestures(ids);
  eng::Input input(1280, 720);
  gestures.start(G::up);
  // With nothing struck yet, the right half is the default.
  EXPECT_GT(play(gestures, input).from.x, 640.0f);
  gestures.start(G::left);
  // Started before the left strike has been stepped. The up that follows must still land on the
  // left, so a down does not change the side.
  gestures.start(G::down);
  play(gestures, input);
  gestures.start(G::up);
  EXPECT_LT(play(gestures, input).from.x, 640.0f);
}

TEST(KeyGestures, AMadeUpFingerNeverTakesTheNumberOfOneThatIsDown) {
  FingerIds ids;
  // Held through the whole gesture, as a pressed mouse button would be.
  const int mouse = ids.acquire();
  KeyGestures gestures(ids);
  eng::Input input(1280, 720);
  gestures.start(G::tapRight);
  const Seen seen = play(gestures, input);
  EXPECT_NE(seen.finger, mouse);
  ids.release(mouse);
  EXPECT_EQ(ids.acquire(), mouse) << "a lifted finger's number is used again first";
}
