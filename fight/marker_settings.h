#pragma once

#include "fight/enemy_enums.h"

// What one spawn marker writes into its enemy; the field names are the
// marker's own, and the arenas file and EnemyCreator share them.
struct MarkerSettings {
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
};
