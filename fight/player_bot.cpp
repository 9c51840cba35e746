/*
 * Plays the fight by feeding touches to the input before a frame. Each call first checks that the
 * fight runs and the fighter is free, then waits out a reaction time, picks a gesture from the
 * tutorial or from the enemy in reach, and sends it as finger events. The reaction time starts
 * anew when the lock ends or an enemy comes into reach. The seeded generator drives delays,
 * choices and touch positions, so the order of its draws shapes a run.
 */
#include "fight/player_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/tutorial_manager.h"
#include "progress/static_variables.h"

namespace {

constexpr int botFinger = 7;
// Kicks and punches land when the enemy stands this close along the fight line.
constexpr float reach = 1.7f;
constexpr float swipeLength = 220.0f;
constexpr float reactionMin = 0.15f;
constexpr float reactionSpread = 0.45f;

// The code after this check uses the referee and the fighter without testing them for null, so it
// must come first in beforeFrame.
bool fightRunning() {
  const GameManager* gm = GameManager::_instance;
  const CharacterControl* fighter = CharacterControl::_instance;
  return gm && fighter && gm->_state == gameState::playing && fighter->_state != playercharacterState::dead;
}

// The nearest living enemy within reach, the selected one first.
const EnemyCharacter* enemyInReach(const CharacterControl& fighter) {
  const EnemyManager* roster = EnemyManager::_instance;
  if (!roster) return nullptr;
  const float x = fighter.transform().position().x;
  // Distance counts along x only: with the fighter at 2, an enemy at 3.5 is close and one at 4 is
  // not, whatever their depth.
  auto close = [x](const EnemyCharacter* e) {
    return e && e->healthVal > 0.0f && std::abs(e->transform().position().x - x) <= reach;
  };
  if (close(roster->selectedEnemy.get())) return roster->selectedEnemy.get();
  const EnemyCharacter* best = nullptr;
  for (const auto& ref : roster->_enemies)
    if (close(ref.get()) &&
        (!best || std::abs(ref->transform().position().x - x) < std::abs(best->transform().position().x - x)))
      best = ref.get();
  return best;
}

}  // namespace

PlayerBot::PlayerBot(std::uint64_t seed) : random_(seed) {}

void PlayerBot::beforeFrame() {
  // While earlier touches are still queued the bot adds none, so gestures do not pile up.
  if (eng::input().hasPendingEvents() || !fightRunning()) return;
  // A gesture made during the lock would be dropped, so the bot waits it out.
  const float now = eng::time().now();
  if (CharacterControl::_instance->takenSwipe) {
    wasLocked_ = true;
    return;
  }
  // The flag starts out true, so the first free frame of a fight also gets a reaction delay.
  if (wasLocked_) {
    wasLocked_ = false;
    reactFrom(now);
  }
  const bool enemyNear = enemyInReach(*CharacterControl::_instance) != nullptr;
  // Only the change from far to near starts a delay; an enemy that stays close does not keep
  // pushing it back.
  if (enemyNear && !enemyWasNear_) reactFrom(now);
  enemyWasNear_ = enemyNear;
  if (now < readyAt_) return;
  // Cleared before each choice, since the tutorial only ever sets it and an old diagonal would
  // carry over.
  upward_ = false;
  const swipes gesture = choose();
  if (gesture != swipes::None) perform(gesture, upward_);
}

// The draw gives 0 to 100, so the delay runs from 0.15 to 0.6 seconds; a draw of 50 gives 0.375.
// The maximum keeps a new delay from shortening one already running.
void PlayerBot::reactFrom(float now) {
  readyAt_ = std::max(readyAt_, now + reactionMin + reactionSpread * static_cast<float>(random_() % 101) / 100.0f);
}

swipes PlayerBot::choose() {
  if (StaticVariables::tutorialRunning()) return tutorialGesture();
  return fightGesture();
}

swipes PlayerBot::tutorialGesture() {
  const GameManager* gm = GameManager::_instance;
  const TutorialManager* tuto = gm->_tutoManager.get();
  // Nothing is asked before the first instruction or between two of them.
  if (!tuto || tuto->number == 0 || TutorialManager::tutoDone) return swipes::None;
  switch (tuto->_direction) {
    case direcctionForTuto::tap:
      return swipes::tapRight;
    case direcctionForTuto::right:
      return swipes::right;
    case direcctionForTuto::rightUp:
      upward_ = true;
      return swipes::right;
    case direcctionForTuto::tapLeft:
      return swipes::tapLeft;
    case direcctionForTuto::left:
      return swipes::left;
    case direcctionForTuto::leftUp:
      upward_ = true;
      return swipes::left;
    case direcctionForTuto::up:
      return swipes::up;
  }
  return swipes::None;
}

swipes PlayerBot::fightGesture() {
  const CharacterControl& fighter = *CharacterControl::_instance;
  const EnemyCharacter* enemy = enemyInReach(fighter);
  if (!enemy) return swipes::None;
  const bool toRight = enemy->transform().position().x > fighter.transform().position().x;
  // Mostly kicks, which pay more; now and then a punch or a high kick.
  const auto roll = random_() % 10;
  // Of ten rolls, 0 and 1 punch, 2 to 8 kick level and 9 kicks high.
  if (roll < 2) return toRight ? swipes::tapRight : swipes::tapLeft;
  upward_ = roll == 9;
  return toRight ? swipes::right : swipes::left;
}

// Taps land at a quarter or three quarters of the screen width, swipes start near the middle, and
// the jitter shifts either by up to 10 pixels sideways.
void PlayerBot::perform(swipes gesture, bool upward) {
  eng::Input& input = eng::input();
  const auto w = static_cast<float>(input.screenWidth());
  const auto h = static_cast<float>(input.screenHeight());
  const float jitter = static_cast<float>(random_() % 21) - 10.0f;
  const glm::vec2 centre{w * 0.5f + jitter, h * 0.45f};
  glm::vec2 from = centre;
  glm::vec2 travel{0.0f};
  switch (gesture) {
    case swipes::tapLeft:
      from = {w * 0.25f + jitter, h * 0.45f};
      break;
    case swipes::tapRight:
      from = {w * 0.75f + jitter, h * 0.45f};
      break;
    case swipes::left:
      travel = upward ? glm::vec2{-1.0f, 1.0f} : glm::vec2{-1.0f, 0.05f};
      break;
    case swipes::right:
      travel = upward ? glm::vec2{1.0f, 1.0f} : glm::vec2{1.0f, 0.05f};
      break;
    case swipes::up:
      travel = {0.02f, 1.0f};
      break;
    case swipes::down:
      travel = {0.02f, -1.0f};
      break;
    default:
      return;
  }
  // No travel marks a tap. It must skip the normalize, which would divide by zero length. A swipe
  // is always 220 long: diagonally up it covers about 156 on each axis.
  const bool tap = travel == glm::vec2{0.0f};
  const glm::vec2 to = tap ? from : from + glm::normalize(travel) * swipeLength;
  input.fingerDown(botFinger, from);
  if (!tap) input.fingerMove(botFinger, to);
  input.fingerUp(botFinger, to);
  ++gestures_;
}
