#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// An icon that pulses while two sparks run round it on opposite corners of
// one rectangle, whenever it is up.
class type3Script : public eng::Behaviour<type3Script> {
 public:
  eng::Ref<eng::GameObject> type3Spark1;
  eng::Ref<eng::GameObject> type3Spark2;
  eng::Ref<eng::GameObject> MGIcon;

  static void bindMethods(eng::Methods<type3Script>& m);

  void start() override;
  void onEnable() override;

  void scaleIn();
  void scaleOut();
  void moveTo1();
  void moveTo2();
  void moveTo3();
  void moveTo4();

 private:
  void pulse(float size);
  void sparksAcross(float first, float second);
  void sparksTo(float y);

  float sparkMoveSpeed = 0.0f;  // seconds of a horizontal leg; a vertical one takes half
  float posX = 0.0f;            // the path's reference point
  float posY = 0.0f;
};
