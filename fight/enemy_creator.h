#pragma once

#include "engine/core/component.h"
#include "fight/enemy_enums.h"

// A spawn marker of a level layout: creates its enemy when the layout is
// switched on and writes its settings into it.
class EnemyCreator : public eng::Behaviour<EnemyCreator> {
 public:
  enemyType _type = enemyType::_enemy1;
  bool fromRight = true;
  bool withWeapon = false;
  float hitPower = 10.0f;
  float canGoBackFor = 0.0f;
  float y = 0.4f;
  float z = 0.0f;
  float waitTime = 2.5f;
  int selectedTexture = 0;
  int selectedWeapon = 0;

  void start() override;
};
