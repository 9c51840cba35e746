/*
 * Each Escape press goes to the scene in backTo or, only when that is empty, toggles the exit
 * pop-up, whose answers quit the application or close the pop-up.
 */
#include "menus/flow_back_key.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "menus/button_actions.h"

void FlowBackKey::bindMethods(eng::Methods<FlowBackKey>& m) {
  m.add("OnExitYes", &FlowBackKey::OnExitYes);
  m.add("OnExitNo", &FlowBackKey::OnExitNo);
}

void FlowBackKey::update() {
  if (!eng::input().keyDown(eng::Key::Escape)) return;
  if (!backTo.empty()) {
    ButtonActions::goTo(backTo);
  } else if (exitPopUp) {
    exitPopUp->setActive(!exitPopUp->activeSelf());
  }
}

void FlowBackKey::OnExitYes() { eng::quitApplication(); }

void FlowBackKey::OnExitNo() {
  if (exitPopUp) exitPopUp->setActive(false);
}
