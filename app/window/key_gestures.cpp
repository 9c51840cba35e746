/*
 * Plays queued gestures through the input as a finger, one event per step() call. start() only
 * queues; step() takes the next gesture when none is playing, turns it into a path with plan(),
 * and borrows a finger id until the lift.
 */
#include "app/window/key_gestures.h"

#include "app/window/finger_ids.h"
#include "engine/input/input.h"

namespace {
constexpr std::size_t kMaxWaiting = 3;
constexpr float kTravel = 0.2f;  // of the screen height: far past every recogniser's least swipe
}  // namespace

void KeyGestures::start(Gesture gesture) {
  // Further gestures are dropped. The one being played has already left the queue, so three can
  // wait behind it.
  if (waiting_.size() < kMaxWaiting) waiting_.push_back(gesture);
}

// Runs when a gesture begins, not when it is queued, so `lastSideRight_` follows the order of
// play.
KeyGestures::Path KeyGestures::plan(Gesture gesture, glm::vec2 screen) {
  const float travel = kTravel * screen.y;
  const glm::vec2 centre = screen * 0.5f;
  // Up and down swipes land on the half the player last struck towards, as a
  // thumb would, because a recogniser may turn the fighter to that half.
  const glm::vec2 side(screen.x * (lastSideRight_ ? 0.75f : 0.25f), screen.y * 0.5f);
  // The path is centred on `at`. Normalising gives diagonals the same length: 200 pixels on a
  // screen 1000 high.
  auto swipe = [&](glm::vec2 at, glm::vec2 direction) {
    const glm::vec2 d = glm::normalize(direction) * travel;
    return Path{at - d * 0.5f, at + d * 0.5f, kMoves};
  };
  auto tap = [&](float across) {
    const glm::vec2 at(screen.x * across, centre.y);
    return Path{at, at, 0};
  };
  switch (gesture) {
    case Gesture::left: lastSideRight_ = false; return swipe(centre, {-1, 0});
    case Gesture::right: lastSideRight_ = true; return swipe(centre, {1, 0});
    case Gesture::up: return swipe(side, {0, 1});
    case Gesture::down: return swipe(side, {0, -1});
    case Gesture::upLeft: lastSideRight_ = false; return swipe(centre, {-1, 1});
    case Gesture::upRight: lastSideRight_ = true; return swipe(centre, {1, 1});
    case Gesture::tapLeft: lastSideRight_ = false; return tap(0.25f);
    case Gesture::tapRight: lastSideRight_ = true; return tap(0.75f);
  }
  return Path{centre, centre, 0};
}

void KeyGestures::step(eng::Input& input) {
  if (!current_) {
    if (waiting_.empty()) return;
    const glm::vec2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
    current_ = plan(waiting_.front(), screen);
    waiting_.pop_front();
    stage_ = 0;
    finger_ = ids_.acquire();
  }
  const Path& p = *current_;
  // A swipe takes five calls: down at stage 0, moves at 1 to 3 (the last reaching `to`), up at 4.
  // A tap has no moves and takes two.
  if (stage_ == 0) {
    input.fingerDown(finger_, p.from);
  } else if (stage_ <= p.moves) {
    input.fingerMove(finger_, glm::mix(p.from, p.to, static_cast<float>(stage_) / static_cast<float>(p.moves)));
  } else {
    input.fingerUp(finger_, p.to);
    ids_.release(finger_);
    current_.reset();
    return;
  }
  ++stage_;
}
