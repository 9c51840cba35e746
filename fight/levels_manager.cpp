/*
 * Places the camera and the fighter for the chosen level, then turns on that level's layout: at
 * once beside the tutorial, otherwise through After three seconds later. GameManager and
 * CharacterControl must have set their instances before start runs.
 */
#include "fight/levels_manager.h"

#include "fight/camera_effect.h"
#include "fight/character_control.h"
#include "fight/game_manager.h"
#include "progress/fought_level.h"
#include "progress/static_variables.h"

void LevelsManager::bindMethods(eng::Methods<LevelsManager>& m) { m.add("After", &LevelsManager::After); }

int LevelsManager::levelIndex() const { return FoughtLevel::in(0).place; }

void LevelsManager::start() {
  GameManager::_instance->_levelManager = this;
  const auto i = static_cast<std::size_t>(levelIndex());
  if (CameraEffect* cam = CameraEffect::_instance) {
    // The camera takes the pose's place in the world and keeps it once let go.
    const eng::Transform& pose = camPos.at(static_cast<std::size_t>(selectedCam))->transform();
    cam->transform().setPosition(pose.position());
    cam->transform().setRotation(pose.rotation());
  }
  CharacterControl& fighter = *CharacterControl::_instance;
  const glm::vec3 start = startPos.at(i)->transform().position();
  fighter.transform().setPosition(start);
  // The target moves with the position, so it does not keep naming a point from before the move.
  fighter.target = start;
  if (StaticVariables::tutorialRunning()) {
    // The level index picks both the start point and the layout, so the two lists must run in the
    // same order; at() throws on an index outside them.
    levls.at(i)->setActive(true);
    tutoreialObj->setActive(true);
  } else {
    invoke("After", 3.0f);
  }
}

void LevelsManager::After() { levls.at(static_cast<std::size_t>(levelIndex()))->setActive(true); }
