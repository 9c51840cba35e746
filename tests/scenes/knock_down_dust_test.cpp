/*
 * Fells one enemy of a fight with a single hit and checks that its own dust object turns on near
 * the body while a second enemy's stays off.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/kicks.h"
#include "progress/unlock_setter.h"
#include "tests/scenes/menu_stage_fixture.h"

namespace {

using KnockDownDust = MenuStageTest;

// A beaten enemy raises dust where it lands, and only that one.
TEST_F(KnockDownDust, ABeatenEnemyRaisesDustWhereItFalls) {
  // SetUp has already loaded the store, so the changed value needs a second load, and both must
  // come before the scene is entered.
  engine.prefs().setString("tutoComplete", "true");
  UnlockSetter::loadStoredValues();
  enterScene("SS_Level1");
  run(5.0f);
  ASSERT_NE(EnemyManager::_instance, nullptr);
  ASSERT_GE(EnemyManager::_instance->_enemies.size(), 2u);
  EnemyCharacter& beaten = *EnemyManager::_instance->_enemies[0];
  EnemyCharacter& standing = *EnemyManager::_instance->_enemies[1];
  const eng::GameObject* dust = beaten.gameObject().find("Model/Dust");
  ASSERT_NE(dust, nullptr);
  EXPECT_FALSE(dust->activeSelf());
  beaten.GotHit(kicks::LegMiddle3, 1000.0f);
  run(1.0f);
  EXPECT_TRUE(dust->activeSelf());
  // Being active is not enough: the dust must also lie within 1.5 units of the body.
  EXPECT_LT(glm::distance(dust->transform().position(), beaten.transform().position()), 1.5f);
  EXPECT_FALSE(standing.gameObject().find("Model/Dust")->activeSelf());
}

}  // namespace
