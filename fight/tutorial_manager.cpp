#include "fight/tutorial_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"

bool TutorialManager::tutoDone = false;

void TutorialManager::bindMethods(eng::Methods<TutorialManager>& m) {
  m.add("ShowTuto", &TutorialManager::ShowTuto);
  m.add("ClearTextAndImage", &TutorialManager::ClearTextAndImage);
  m.add("After", &TutorialManager::After);
}

void TutorialManager::start() {
  GameManager::_instance->_tutoManager = this;
  invoke("ShowTuto", 2.0f);
}

void TutorialManager::ShowTuto() {
  using d = direcctionForTuto;
  switch (number) {
    case 0:
      return showStep(d::tap, "Tap On Screen Right To Hit", false, 0, 0, 0);
    case 1:
      return showStep(d::right, "Swipe Right", true, 0, 180, 0);
    case 2:
      return showStep(d::rightUp, "Swipe Right Up", true, 0, 0, -125);
    case 3:
      showStep(d::tapLeft, "Tap On Screen Left To Hit", false, 0, 0, 0);
      EnemyManager::_instance->SetNextTuto();
      return;
    case 4:
      return showStep(d::left, "Swipe Left", true, 0, 0, 0);
    case 5:
      return showStep(d::leftUp, "Swipe Left Up", true, 0, 0, -45);
    case 6:
      return showStep(d::up, "Swipe Up", true, 0, 0, -90);
    case 7:
      return finish();
    default:
      number += 1;
      return;
  }
}

void TutorialManager::showStep(direcctionForTuto direction, const char* instruction, bool arrow, float rx, float ry,
                               float rz) {
  _direction = direction;
  setText(instruction, true);
  showArrow(arrow);
  if (arrow && _arrow) _arrow->transform().setLocalEulerAngles({rx, ry, rz});
  tutoDone = false;
  number += 1;
}

void TutorialManager::finish() {
  StaticVariables::tutoShown = "true";
  eng::prefs().setString(prefKey(playerprefsStrings::tutoComplete), "true");
  startRoutine("After");
  showArrow(false);
}

void TutorialManager::ClearTextAndImage() {
  tutoDone = true;
  showArrow(false);
  setText("", false);
  invoke("ShowTuto", 1.0f);
}

eng::Routine TutorialManager::After() {
  setText("Training Completed", true);
  co_await eng::waitSeconds(1.0f);
  setText("Let's Start Fight!!! ", true);
  co_await eng::waitSeconds(1.0f);
  setText("", false);
  EnemyManager::_instance->SetNext();
}

void TutorialManager::setText(const char* instruction, bool board) {
  if (textTuto) textTuto->text = instruction;
  if (_textBoard) _textBoard->gameObject().setActive(board);
}

void TutorialManager::showArrow(bool shown) {
  if (_arrow) _arrow->gameObject().setActive(shown);
}
