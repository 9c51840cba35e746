#include "input/new_swipe_script.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "input/swipe_receiver.h"

using Dir = NewSwipeScript::GetCardinalDirections;

const glm::vec2 Dir::Up{0.0f, 1.0f};
const glm::vec2 Dir::Down{0.0f, -1.0f};
const glm::vec2 Dir::Right{1.0f, 0.0f};
const glm::vec2 Dir::Left{-1.0f, 0.0f};
const glm::vec2 Dir::UpRight{1.0f, 1.0f};
const glm::vec2 Dir::UpLeft{-1.0f, 1.0f};
const glm::vec2 Dir::DownRight{1.0f, -1.0f};
const glm::vec2 Dir::DownLeft{-1.0f, -1.0f};

swipes NewSwipeScript::swipesDirection = swipes::None;

namespace {

void raiseUpFlag() {
  if (SwipeReceiver* fighter = SwipeReceiver::active) fighter->raiseUpFlag();
}

}  // namespace

void NewSwipeScript::update() {
  eng::Input& input = eng::input();
  SwipeReceiver* fighter = SwipeReceiver::active;
  if ((fighter && !fighter->takesSwipes()) || input.touchCount() == 0) return;
  const eng::Touch& touch = input.touch(0);
  if (touch.phase == eng::TouchPhase::Began) _firstPressPos = touch.position;
  if (touch.phase != eng::TouchPhase::Ended) return;
  const swipes gesture = classify(touch.position);
  if (gesture == swipes::None) return;
  swipesDirection = gesture;
  if (fighter) fighter->TakeInputSwipe(swipesDirection);
}

swipes NewSwipeScript::classify(glm::vec2 endPosition) {
  _secondPressPos = endPosition;
  _currentswipes = _secondPressPos - _firstPressPos;
  if (glm::length(_currentswipes) < MinswipesLength) {
    const int half = eng::input().screenWidth() / 2;
    return endPosition.x > static_cast<float>(half) ? swipes::tapRight : swipes::tapLeft;
  }
  _currentswipes = glm::normalize(_currentswipes);
  const glm::vec2 s = _currentswipes;
  if (glm::dot(s, Dir::Up) > 0.5f) {
    if (s.x > 0.5f) {
      raiseUpFlag();
      return swipes::right;
    }
    if (s.x < -0.5f) {
      raiseUpFlag();
      return swipes::left;
    }
    return swipes::up;
  }
  if (glm::dot(s, Dir::Down) > 0.25f) return swipes::down;
  if (glm::dot(s, Dir::Left) > 0.25f) return swipes::left;
  if (glm::dot(s, Dir::Right) > 0.25f) return swipes::right;
  return swipes::None;
}
