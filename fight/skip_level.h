#pragma once

#include "engine/core/component.h"

// The pop-up that sells a player stuck on the newest level the next one for
// 500 coins, or sends them to the store when they have fewer.
class SkipLevel : public eng::Behaviour<SkipLevel> {
 public:
  static constexpr int price = 500;
  static SkipLevel* myScript;

  static void bindMethods(eng::Methods<SkipLevel>& m);

  void onCreate() override;
  void onDestroy() override;

  void SkipLevel_Yes();
  void SkipLevel_No();
};
