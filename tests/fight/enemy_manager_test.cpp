/*
 * Checks how markers bring enemies into the roster and how the roster passes the selection on, up
 * to the last death that wins the level. Spawning tests first fill the roster's template list,
 * then create a marker and step one frame. The others place enemies by hand and let the roster
 * run.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_creator.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "tests/fight/fight_ring.h"

namespace {

// A roster whose templates are bare enemies, for markers to copy.
struct Spawner : FightRing {
  explicit Spawner(const char* tuto = "true") : FightRing(tuto) {
    // Adds one template for each enemy kind, each with the tag and component of an enemy but no
    // model or colliders.
    for (int k = 0; k < enemyTypeCount; ++k) {
      eng::Prefab p = eng::Prefab::create("Template");
      p.root().setTag("Enemy");
      p.root().addComponent<EnemyCharacter>();
      roster->_enemisPrefab.push_back(p);
    }
  }
  EnemyCharacter& spawn(bool fromRight, float y = 0.4f) {
    auto& marker = eng::activeScene().createObject("Marker").addComponent<EnemyCreator>();
    marker.fromRight = fromRight;
    marker.y = y;
    // The marker's fields must be set before this frame, in which it spawns. The new enemy is then
    // the last in the roster's list.
    frames(1);
    return *roster->_enemies.back();
  }
};

}  // namespace

TEST(EnemyRoster, MarkersSpawnBesideTheFighterAndStaggerTheWaitingPlaces) {
  struct Case {
    const char* tuto;
    bool fromRight;
    float x;
  };
  // The tutorial brings right-hand enemies in closer, at 3 instead of 6, while the left side stays
  // at -6. The margin of 0.1 leaves room for a first step of movement.
  for (const Case c : {Case{"false", true, 3.0f}, Case{"true", true, 6.0f}, Case{"false", false, -6.0f},
                       Case{"true", false, -6.0f}}) {
    Spawner ring(c.tuto);
    ring.fighterObject->transform().setPosition({0.0f, 0.8f, 0.0f});
    const EnemyCharacter& e = ring.spawn(c.fromRight);
    EXPECT_FLOAT_EQ(e.y, 0.0f);
    EXPECT_NEAR(e.transform().position().x, c.x, 0.1f) << c.tuto << c.fromRight;
  }
  Spawner ring;
  ring.spawn(true);
  ring.spawn(false);
  // The third marker is the second on the right, so its enemy waits farther out.
  EXPECT_FLOAT_EQ(ring.spawn(true).distance, 7.5f);
}

TEST(EnemyRoster, ARetreatHandsTheSelectionOnOnlyWithMoreThanThreeLeft) {
  for (const int count : {3, 4}) {
    FightRing ring;
    for (int i = 0; i < count; ++i) ring.enemy(8.0f + static_cast<float>(i));
    ring.frames(1);
    EnemyCharacter* first = ring.roster->_enemies.front().get();
    bool changed = false;
    // With four enemies one change in forty calls is enough; with three not a single call may
    // change the selection. Each call starts from the same enemy.
    for (int i = 0; i < 40; ++i) {
      ring.roster->selectedEnemy = first;
      ring.roster->SetNextFromEnemy();
      changed = changed || ring.roster->selectedEnemy.get() != first;
    }
    EXPECT_EQ(changed, count == 4) << count;
  }
}

TEST(EnemyRoster, TheTutorialOpensOnTheFirstRightHandEnemy) {
  FightRing ring("false");
  // The left-hand enemy is created first, so taking simply the head of the list would fail the
  // check below.
  ring.enemy(-6.0f);
  EnemyCharacter& right = ring.enemy(3.0f);
  ring.enemy(4.0f);
  ring.seconds(1.1f);
  EXPECT_EQ(ring.roster->selectedEnemy.get(), &right);
  EXPECT_EQ(ring.referee->currentTargetCount, 3);
  // The tutorial's next enemy comes from the other side, and only one stands there.
  ring.roster->SetNextTuto();
  EXPECT_TRUE(ring.roster->selectedEnemy->fromLeft);
}

TEST(EnemyRoster, TheLastDeathEmptiesTheSelectionAndWinsTheLevel) {
  FightRing ring;
  EnemyCharacter& only = ring.enemy(1.3f);
  // Nothing is selected by hand; the roster has to choose its only enemy within this time.
  ring.seconds(3.6f);
  ASSERT_EQ(ring.roster->selectedEnemy.get(), &only);
  only.GotHit(kicks::LegMiddle3, 100.0f);
  // Ends well before the 2 s after which a body starts to fade, so the win does not wait for the
  // fade.
  ring.seconds(0.6f);
  EXPECT_EQ(ring.roster->selectedEnemy.get(), nullptr);
  EXPECT_EQ(ring.referee->currentTargetCount, 0);
  EXPECT_EQ(ring.referee->_state, gameState::levelCompleted);
}

TEST(EnemyRoster, ALayoutSwitchedOnMidCrouchStillSpawnsBesideTheFighter) {
  Spawner ring;
  // The fighter no longer has the "Player" tag, so the marker must find it some other way. The
  // enemy then belongs at the fighter's 2 plus 6, which is 8.
  ring.fighterObject->setTag("Block");
  ring.fighterObject->transform().setPosition({2.0f, 0.8f, 0.0f});
  EXPECT_NEAR(ring.spawn(true).transform().position().x, 8.0f, 0.1f);
}
