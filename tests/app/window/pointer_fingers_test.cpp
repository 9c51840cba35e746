#include <gtest/gtest.h>

#include <vector>

#include "app/window/finger_ids.h"
#include "app/window/pointer_fingers.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"

namespace {

using Kind = eng::InputEvent::Kind;

// A front-end's fingers over an input that records every event it is fed.
class PointerFingersTest : public ::testing::Test {
 protected:
  PointerFingersTest() {
    input.setListener([this](const eng::InputEvent& e) { heard.push_back(e); });
  }

  eng::Input input{100, 100};
  std::vector<eng::InputEvent> heard;
  FingerIds ids;
  PointerFingers<long> fingers{ids};
};

}  // namespace

// A platform may send a down twice or a lift for a touch it never put down;
// the game hears each finger's path once, and the mouse is a finger of its own.
TEST_F(PointerFingersTest, StrayEventsAreDroppedAndTheMouseIsAFingerOfItsOwn) {
  fingers.down(7, {1, 1}, input);
  fingers.down(7, {2, 2}, input);
  fingers.move(8, {3, 3}, input);
  fingers.down(std::nullopt, {4, 4}, input);
  fingers.up(9, {5, 5}, input);
  fingers.up(7, {6, 6}, input);
  fingers.up(std::nullopt, {7, 7}, input, true);
  const std::vector<eng::InputEvent> expected = {
      {.kind = Kind::down, .finger = 0, .position = {1, 1}},
      {.kind = Kind::down, .finger = 1, .position = {4, 4}},
      {.kind = Kind::up, .finger = 0, .position = {6, 6}},
      {.kind = Kind::cancel, .finger = 1},
  };
  EXPECT_EQ(heard, expected);
}

// After the window loses the focus mid-touch, every finger is cancelled and
// its number given back, so the next touch is finger 0 again.
TEST_F(PointerFingersTest, CancellingAllGivesEveryNumberBack) {
  fingers.down(1, {0, 0}, input);
  fingers.down(std::nullopt, {0, 0}, input);
  fingers.cancelAll(input);
  EXPECT_FALSE(fingers.isDown(1));
  EXPECT_FALSE(fingers.isDown(std::nullopt));
  fingers.down(2, {5, 5}, input);
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[2].kind, Kind::cancel);
  EXPECT_EQ(heard[3].kind, Kind::cancel);
  EXPECT_EQ(heard[4], (eng::InputEvent{.kind = Kind::down, .finger = 0, .position = {5, 5}}));
}
