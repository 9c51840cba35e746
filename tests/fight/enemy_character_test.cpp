/*
 * Sets one enemy 1.3 from the fighter, selects it, and drives it by direct calls or by plain
 * frames, then reads its health, animator parameters, material and counters. Death is spread over
 * time: the killing blow picks the fall at once, the body turns transparent after 2 or 4 s, and
 * the count for its kind is raised and stored later. Tests of the count therefore run 12 s of game
 * time.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/look/material.h"
#include "engine/physics/collider.h"
#include "engine/prefs/pref_store.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "progress/static_variables.h"
#include "tests/fight/fight_ring.h"

namespace {

// An enemy standing within reach of the fighter and selected.
struct Duel : FightRing {
  // The base ring is complete before foe is set, which lets enemy() be called here. The selection
  // is made before the first frame, so the enemy already is the selected one when it starts.
  explicit Duel(const char* tuto = "true", bool animated = true) : FightRing(tuto), foe(&enemy(1.3f, animated)) {
    roster->selectedEnemy = foe;
    frames(1);
  }
  EnemyCharacter* foe;
};

}  // namespace

TEST(EnemyCharacter, HealthAtExactlyZeroDiesAndAHairAboveReacts) {
  // From a health of 100 the first blow leaves exactly 0 and the second about 0.01, the two sides
  // of the death check.
  for (const float damage : {100.0f, 99.99f}) {
    Duel duel;
    duel.foe->GotHit(kicks::HandSpecialMiddle, damage);
    EXPECT_EQ(duel.foe->dead, damage == 100.0f) << damage;
    EXPECT_EQ(duel.foe->_self->getBool("React"), damage != 100.0f) << damage;
    // The fighter's figure for the selected enemy has to follow the enemy's own health, also on a
    // fatal blow.
    EXPECT_FLOAT_EQ(duel.fighter->selectedEnemyHealth, 100.0f - damage);
  }
}

TEST(EnemyCharacter, AWeakenedEnemyRetreatsAsOftenAsItMay) {
  struct Case {
    float health;
    float canMoveBackFor;
    int retreats;
  };
  // A retreat needs health of 50 or less and a count still below canMoveBackFor. With 1.5 the
  // counts 0 and 1 pass and 2 does not, which makes two retreats.
  for (const Case c : {Case{50.0f, 1.0f, 1}, Case{50.5f, 1.0f, 0}, Case{40.0f, 0.0f, 0}, Case{40.0f, 1.5f, 2}}) {
    Duel duel;
    duel.foe->healthVal = c.health;
    duel.foe->canMoveBackFor = c.canMoveBackFor;
    // Three attempts are one more than the highest expected count, so a limit that did not hold
    // would show.
    for (int attempt = 0; attempt < 3; ++attempt) {
      // Back within reach with its one allowed attack spent.
      duel.foe->transform().setPosition({1.3f, 0.0f, 0.0f});
      duel.foe->target.x = 1.3f;
      duel.foe->canHitNow = false;
      duel.frames(1);
    }
    EXPECT_FLOAT_EQ(duel.foe->currentMoveBack, static_cast<float>(c.retreats)) << c.health << " " << c.canMoveBackFor;
  }
}

TEST(EnemyCharacter, TheKillingMoveChoosesTheFallAndWhenTheBodyFades) {
  struct Case {
    kicks kill;
    int deathNumber;
    float fadeAfter;
  };
  // ToCenterPoint has a fall of its own and a longer wait before the fade. Both finishing moves
  // share fall 1, and an ordinary kick gives fall 0.
  for (const Case c : {Case{kicks::ToCenterPoint, 2, 4.0f}, Case{kicks::FinishMoveHands, 1, 2.0f},
                       Case{kicks::BackFlipHit, 1, 2.0f}, Case{kicks::LegMiddle3, 0, 2.0f}}) {
    Duel duel;
    duel.foe->GotHit(c.kill, 150.0f);
    EXPECT_EQ(duel.foe->_self->getInteger("SelectedDeadNumber"), c.deathNumber);
    // The shader is read 0.1 s before and 0.1 s after the due time, for example at 1.9 and 2.1 s.
    duel.seconds(c.fadeAfter - 0.1f);
    EXPECT_EQ(duel.foe->mat->shader, "Standard");
    duel.seconds(0.2f);
    EXPECT_EQ(duel.foe->mat->shader, "Transparent/Diffuse");
  }
}

TEST(EnemyCharacter, AFadedEnemyIsCountedByKindAndStored) {
  // _enemy5 goes to the fat count and _enemy2 to the normal one. Each Duel resets the statics, so
  // both counts begin at 0 on each pass.
  for (const enemyType kind : {enemyType::_enemy5, enemyType::_enemy2}) {
    Duel duel;
    duel.foe->_type = kind;
    duel.foe->GotHit(kicks::LegMiddle3, 100.0f);
    // A second limb landing on the beaten body changes nothing.
    duel.foe->GotHit(kicks::LegMiddle3, 100.0f);
    duel.seconds(12.0f);
    const bool fat = kind == enemyType::_enemy5;
    EXPECT_EQ(StaticVariables::currentFatEnemyDead, fat ? 1 : 0);
    EXPECT_EQ(StaticVariables::currentNormalEnemyDead, fat ? 0 : 1);
    EXPECT_EQ(eng::prefs().getInt(fat ? "FatEnemyDeadCount" : "normalEnemyDeadCount"), 1);
    EXPECT_EQ(duel.referee->_state, gameState::levelCompleted);
  }
}

TEST(EnemyCharacter, ACountAtTheIntLimitStaysThere) {
  Duel duel;
  // Set after the Duel is built, because its constructor resets the statics. One more increment
  // would overflow a signed int, so the count has to stop here, in memory and in the store.
  StaticVariables::currentNormalEnemyDead = INT_MAX;
  duel.foe->_type = enemyType::_enemy2;
  duel.foe->GotHit(kicks::LegMiddle3, 100.0f);
  duel.seconds(12.0f);
  EXPECT_EQ(StaticVariables::currentNormalEnemyDead, INT_MAX);
  EXPECT_EQ(eng::prefs().getInt("normalEnemyDeadCount"), INT_MAX);
}

TEST(EnemyCharacter, ALandedBlowCostsTheTruncatedStrength) {
  Duel duel;
  // The fraction is dropped, not rounded: 7.9 costs 7, leaving 93 of 100.
  duel.foe->strength = 7.9f;
  duel.foe->GiveHit();
  EXPECT_FLOAT_EQ(duel.fighter->playerhealthVal, 93.0f);
}

TEST(EnemyCharacter, InTheTutorialTheSelectedEnemySquaresUpWithoutSwinging) {
  Duel duel("false");
  // A second enemy on the left that is not selected. It walks from -6 to its waiting distance of 4
  // and stops at -4.
  EnemyCharacter& waiting = duel.enemy(-6.0f);
  duel.seconds(3.0f);
  EXPECT_EQ(duel.foe->_state, enemycharacterState::hitting);
  // The ring creates hand colliders disabled, so an enabled one shows that the enemy went into its
  // stance although Hit was not raised.
  EXPECT_TRUE(duel.foe->handcollider1->enabled());
  EXPECT_FALSE(duel.foe->_self->getBool("Hit"));
  EXPECT_FLOAT_EQ(waiting.distance, 4.0f);
  EXPECT_NEAR(waiting.transform().position().x, -4.0f, 0.01f);
}

TEST(EnemyCharacter, OutsideTheTutorialTheSelectedEnemySwings) {
  Duel duel;
  duel.frames(2);
  EXPECT_EQ(duel.foe->_state, enemycharacterState::hitting);
  EXPECT_TRUE(duel.foe->_self->getBool("Hit"));
}

TEST(EnemyCharacter, AFrozenEnemyKeepsItsPlaceAndStillDies) {
  Duel duel;
  duel.foe->MoveBack(0.89f);
  // Taken before another frame runs, since MoveBack moves the body at once to the given x and 0.4
  // down.
  const glm::vec3 frozen = duel.foe->transform().position();
  EXPECT_NEAR(frozen.x, 0.89f, 1e-5f);
  EXPECT_NEAR(frozen.y, -0.4f, 1e-5f);
  // Sends the fighter off to the left, so that an enemy still following it would have a reason to
  // move.
  duel.fighter->target.x = -1.0f;
  duel.seconds(1.0f);
  EXPECT_EQ(duel.foe->transform().position(), frozen);
  // Freezing stops movement only; a blow must still be taken and choose its fall.
  duel.foe->GotHit(kicks::FinishMoveHands, 100.0f);
  EXPECT_EQ(duel.foe->_self->getInteger("SelectedDeadNumber"), 1);
}
