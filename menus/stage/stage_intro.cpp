/*
 * Puts the intro fight into its final pose at once, for when it is cut short. stopSteps ends what
 * is still scheduled, land places camera, fighter and opponent, and landEntrances finishes pages
 * still coming in. Steps left scheduled could move things again after land.
 */
#include "menus/stage/stage_intro.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace stageIntro {

namespace {

const glm::vec3 fighterStand{-2.29f, 30.0f, 16.5f};
constexpr float fighterStandYaw = 338.89f;

void knockDown(const eng::Ref<eng::Animator>& opponent) {
  if (!opponent) return;
  if (eng::GameObject* carrier = opponent->gameObject().parent()) {
    // The run moves the opponent's parent, so its tween is stopped before the parent is placed, or
    // it would carry on from there.
    eng::stopTweens(*carrier);
    carrier->transform().setPosition(opponentRunEnd);
  }
  opponent->setBool("Run", false);
  opponent->setTrigger("Dead");
}

// As the camera's follow leaves it once it has caught up.
void standBehind(eng::Transform& camera, const eng::Ref<eng::GameObject>& mark, float distance) {
  if (!mark) return;
  const eng::Transform& at = mark->transform();
  // Only the mark's yaw counts, so the camera stays level with it: at yaw 0 and distance 4 the
  // offset is (0, 0, -4).
  const glm::vec3 behind = eng::quatFromEuler({0.0f, at.eulerAngles().y, 0.0f}) * glm::vec3(0.0f, 0.0f, -distance);
  camera.setPosition(at.position() + behind);
  camera.lookAt(at.position());
}

}  // namespace

void standFighter(const eng::Ref<eng::Animator>& fighter) {
  if (!fighter) return;
  eng::stopTweens(fighter->gameObject());
  // Without a parent, the stand's coordinates hold in the world.
  fighter->gameObject().setParent(nullptr);
  eng::Transform& at = fighter->gameObject().transform();
  at.setPosition(fighterStand);
  at.setEulerAngles({0.0f, fighterStandYaw, 0.0f});
  fighter->setBool("Idle", true);
}

void stopSteps(eng::Component& stage, std::initializer_list<const char*> steps) {
  for (const char* step : steps) stage.cancelInvoke(step);
  eng::scheduler().stopRoutines(stage);
}

void land(eng::Component& camera, const eng::Ref<eng::Animator>& fighter, const eng::Ref<eng::Animator>& opponent,
          const eng::Ref<eng::GameObject>& mark, float distance) {
  // A running fly-in would overwrite the camera position set below.
  if (auto* flyIn = camera.gameObject().getComponent<eng::Animator>()) flyIn->setEnabled(false);
  standFighter(fighter);
  knockDown(opponent);
  standBehind(camera.transform(), mark, distance);
}

void landEntrances(std::initializer_list<const eng::Ref<ForMenuAnimations>*> pages) {
  for (const eng::Ref<ForMenuAnimations>* page : pages)
    if (*page && (*page)->entering()) (*page)->finishEntrance();
}

}  // namespace stageIntro
