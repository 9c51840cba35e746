#pragma once

#include "engine/core/component.h"

// A developer's tool: opens all twenty levels of the menu stage when its
// object starts. No scene a player reaches carries it.
class Delit : public eng::Behaviour<Delit> {
 public:
  static Delit* myScript;  // the last one made

  void onCreate() override;
  void start() override;
  void onDestroy() override;
};
