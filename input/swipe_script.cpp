/*
 * Turns touches into gestures for the active receiver, frame by frame. update() records where and
 * when a touch began, moved() measures later positions against that start and sends swipes, and
 * ended() sends a tap if the finger lifts still near it. The start position, time and flag are one
 * set shared by all fingers, so a newer touch replaces them.
 */
#include "input/swipe_script.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "input/swipe_receiver.h"

namespace {

void deliver(swipes gesture) {
  if (SwipeReceiver* fighter = SwipeReceiver::active) fighter->TakeInputSwipe(gesture);
}

float halfWidth() { return static_cast<float>(eng::input().screenWidth() / 2); }

}  // namespace

void SwipeScript::update() {
  eng::Input& input = eng::input();
  const SwipeReceiver* fighter = SwipeReceiver::active;
  if ((fighter && !fighter->takesSwipes()) || input.touchCount() <= 0) return;
  for (const eng::Touch& touch : input.touches()) {
    if (IsPointerOverUIObject(touch.fingerId)) continue;
    switch (touch.phase) {
      case eng::TouchPhase::Began:
        isSwipe = true;
        fingerStartTime = eng::time().now();
        fingerStartPos = touch.position;
        break;
      case eng::TouchPhase::Moved:
        moved(touch.position);
        break;
      case eng::TouchPhase::Ended:
        ended(touch.position);
        break;
      case eng::TouchPhase::Canceled:
        isSwipe = false;
        break;
      case eng::TouchPhase::Stationary:
        break;
    }
  }
}

// Every move inside the time window swipes again; the fighter's input lock
// swallows the repeats.
void SwipeScript::moved(glm::vec2 position) {
  const glm::vec2 d = position - fingerStartPos;
  // With the defaults a stroke must be longer than 10 and younger than 0.5 s. A move of (8, -7) is
  // about 10.6 long and goes right, since 8 beats 7; (8, 8) is a tie and goes up.
  if (!(glm::length(d) > minSwipeDist && isSwipe && eng::time().now() - fingerStartTime < maxSwipeTime)) return;
  if (std::abs(d.x) > std::abs(d.y)) {
    deliver(d.x > 0.0f ? swipes::right : swipes::left);
    return;
  }
  deliver(d.y > 0.0f ? swipes::up : swipes::down);
  // A vertical swipe also turns the fighter toward the touched half.
  if (SwipeReceiver* fighter = SwipeReceiver::active) fighter->faceScreenHalf(position.x < halfWidth());
}

void SwipeScript::ended(glm::vec2 position) const {
  // Strictly shorter than the minimum, so a stroke of exactly that length is neither swipe nor
  // tap.
  if (!(glm::length(position - fingerStartPos) < minSwipeDist)) return;
  if (position.x < halfWidth()) deliver(swipes::tapLeft);
  if (position.x > halfWidth()) deliver(swipes::tapRight);
}

bool SwipeScript::IsPointerOverUIObject(int fingerId) const {
  const eng::EventSystem& events = eng::events();
  // Under an open pop-up the fighter takes no touch at all.
  return events.topOverlay() || (events.isPointerOverUI(fingerId) && events.currentSelected() != nullptr);
}
