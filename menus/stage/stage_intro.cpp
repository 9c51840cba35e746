#include "menus/stage/stage_intro.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween.h"

namespace stageIntro {

void stopSteps(eng::Component& stage, std::initializer_list<const char*> steps) {
  for (const char* step : steps) stage.cancelInvoke(step);
  eng::scheduler().stopRoutines(stage);
}

void knockDown(const eng::Ref<eng::Animator>& opponent, glm::vec3 runEnd) {
  if (!opponent) return;
  if (eng::GameObject* carrier = opponent->gameObject().parent()) {
    eng::stopTweens(*carrier);
    carrier->transform().setPosition(runEnd);
  }
  opponent->setBool("Run", false);
  opponent->setTrigger("Dead");
}

void standBehind(eng::Transform& camera, const eng::Ref<eng::GameObject>& mark, float distance) {
  if (!mark) return;
  const eng::Transform& at = mark->transform();
  const glm::vec3 behind = eng::quatFromEuler({0.0f, at.eulerAngles().y, 0.0f}) * glm::vec3(0.0f, 0.0f, -distance);
  camera.setPosition(at.position() + behind);
  camera.lookAt(at.position());
}

void landEntrances(std::initializer_list<const eng::Ref<ForMenuAnimations>*> pages) {
  for (const eng::Ref<ForMenuAnimations>* page : pages)
    if (*page && (*page)->entering()) (*page)->finishEntrance();
}

}  // namespace stageIntro
