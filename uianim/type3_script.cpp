/*
 * Two timer loops run side by side: scaleOut and scaleIn schedule each other, and moveTo1 to
 * moveTo4 pass on in a ring. The steps are invoked by the names bound here, and each tween lasts
 * as long as the wait for the next step.
 */
#include "uianim/type3_script.h"

#include <algorithm>
#include <iterator>

#include "engine/tween/tween.h"

void type3Script::bindMethods(eng::Methods<type3Script>& m) {
  m.add("scaleIn", &type3Script::scaleIn);
  m.add("scaleOut", &type3Script::scaleOut);
  m.add("moveTo1", &type3Script::moveTo1);
  m.add("moveTo2", &type3Script::moveTo2);
  m.add("moveTo3", &type3Script::moveTo3);
  m.add("moveTo4", &type3Script::moveTo4);
}

void type3Script::start() {
  const glm::vec3 at = transform().position();
  posX = at.x;
  // Path heights count from this lowered point: posY + 1.25 lies 0.35 above the object's starting
  // position, posY + 0.48 lies 0.42 below it.
  posY = at.y - 0.9f;
  scaleOut();
  // Must precede moveTo1, which takes it as both the wait and the tween time.
  sparkMoveSpeed = 1.0f;
  moveTo1();
}

// The loops take up again after the icon was away (sparkMoveSpeed is set
// from the first start on), as a step due meanwhile was dropped.
void type3Script::onEnable() {
  if (sparkMoveSpeed == 0.0f) return;
  // A loop with a step still pending is left alone, since a second chain would run beside the
  // first.
  if (!isInvoking("scaleIn") && !isInvoking("scaleOut")) scaleOut();
  const char* const legs[] = {"moveTo1", "moveTo2", "moveTo3", "moveTo4"};
  if (std::none_of(std::begin(legs), std::end(legs), [this](const char* leg) { return isInvoking(leg); })) moveTo1();
}

void type3Script::scaleOut() {
  invoke("scaleIn", 0.5f);
  pulse(0.7f);
}

void type3Script::scaleIn() {
  invoke("scaleOut", 0.5f);
  pulse(1.0f);
}

void type3Script::pulse(float size) {
  if (MGIcon) eng::scaleTo(*MGIcon, {.x = size, .y = size, .time = 0.5f, .ease = eng::EaseType::linear});
}

// Each leg schedules the next before it moves, so the path keeps its beat.
void type3Script::moveTo1() {
  // At a speed of 1 a lap takes 1 + 0.5 + 1 + 0.5 = 3 seconds.
  invoke("moveTo2", sparkMoveSpeed);
  sparksAcross(posX - 1.18f, posX + 1.13f);
}

void type3Script::moveTo2() {
  invoke("moveTo3", 0.5f * sparkMoveSpeed);
  sparksTo(posY + 0.48f);
}

void type3Script::moveTo3() {
  invoke("moveTo4", sparkMoveSpeed);
  // The ends of moveTo1 swapped, so the sparks trade sides.
  sparksAcross(posX + 1.13f, posX - 1.18f);
}

void type3Script::moveTo4() {
  invoke("moveTo1", 0.5f * sparkMoveSpeed);
  sparksTo(posY + 1.25f);
}

void type3Script::sparksAcross(float first, float second) {
  if (type3Spark1) eng::moveTo(*type3Spark1, {.x = first, .time = sparkMoveSpeed, .ease = eng::EaseType::linear});
  if (type3Spark2) eng::moveTo(*type3Spark2, {.x = second, .time = sparkMoveSpeed, .ease = eng::EaseType::linear});
}

// Both sparks get the same height, in half the time of a horizontal leg to match the halved wait.
void type3Script::sparksTo(float y) {
  for (eng::GameObject* spark : {type3Spark1.get(), type3Spark2.get()})
    if (spark) eng::moveTo(*spark, {.y = y, .time = 0.5f * sparkMoveSpeed, .ease = eng::EaseType::linear});
}
