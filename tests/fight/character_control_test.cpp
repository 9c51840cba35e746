/*
 * Hands gestures and blows directly to the fighter and checks the chosen move, the lock that
 * follows it, the facing and the health left. Gestures are ignored during the first three seconds,
 * so most tests begin with a ring that has already run past them and has an enemy selected. Time
 * passes only when the ring is stepped, so two gestures with no step between them fall at the same
 * instant.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/tutorial_manager.h"
#include "progress/static_variables.h"
#include "tests/fight/fight_ring.h"

namespace {

float yaw(const CharacterControl& c) { return c.transform().eulerAngles().y; }

// A ring past the fighter's opening lock, with `count` enemies on the right
// and the first of them selected at `health`.
struct ReadyRing : FightRing {
  // Enemies stand 2 apart, so the default start gives 1.3, 3.3 and so on. The count must be at
  // least 1, since front() is taken from the roster's list.
  explicit ReadyRing(int count, float health = 100.0f, float x = 1.3f) {
    for (int i = 0; i < count; ++i) enemy(x + 2.0f * static_cast<float>(i));
    seconds(3.1f);
    // Set after the wait, so it replaces any selection the roster made by itself in the meantime.
    roster->selectedEnemy = roster->_enemies.front();
    // This is the fighter's own figure for the selected enemy; the enemy's healthVal is not
    // changed here.
    fighter->selectedEnemyHealth = health;
  }
};

}  // namespace

TEST(CharacterControl, AGestureInTheFirstThreeSecondsDoesNothing) {
  FightRing ring;
  // With the ring's own first frame this comes to about 2.92 s, still inside the lock.
  ring.seconds(2.9f);
  ring.fighter->TakeInputSwipe(swipes::tapLeft);
  EXPECT_EQ(ring.fighter->selectedKick, kicks::empty);
  EXPECT_FLOAT_EQ(yaw(*ring.fighter), 90.0f);
}

TEST(CharacterControl, ASwipeFinishesOnlyTheLastEnemy) {
  struct Case {
    int enemies;
    kicks move;
    float lock;
    float timeScale;
  };
  // The damage of 30 equals the health of 30 in both cases, so only the number of enemies decides
  // between the slowed finishing move with its 2 s lock and an ordinary kick with 0.5 s.
  for (const Case c : {Case{1, kicks::BackFlipHit, 2.0f, 0.5f}, Case{2, kicks::LegMiddle3, 0.5f, 1.0f}}) {
    ReadyRing ring(c.enemies, 30.0f);
    ring.fighter->damage = 30.0f;
    ring.fighter->TakeInputSwipe(swipes::right);
    EXPECT_EQ(ring.fighter->selectedKick, c.move) << c.enemies;
    EXPECT_FLOAT_EQ(ring.fighter->waitTimetoHit, c.lock) << c.enemies;
    EXPECT_FLOAT_EQ(eng::time().timeScale(), c.timeScale) << c.enemies;
  }
}

TEST(CharacterControl, ALeftFinishOnAnEnemyFromTheRightEndsFacingIt) {
  ReadyRing ring(1, 10.0f);
  ring.fighter->TakeInputSwipe(swipes::left);
  EXPECT_EQ(ring.fighter->selectedKick, kicks::BackFlipHit);
  // The swipe went left, yet the enemy is on the right, and a yaw of 90 is the facing to the
  // right.
  EXPECT_FLOAT_EQ(yaw(*ring.fighter), 90.0f);
  // The frozen enemy stands beside the fighter on its own side, 0.4 lower.
  EXPECT_TRUE(ring.roster->selectedEnemy->dead);
  EXPECT_NEAR(ring.roster->selectedEnemy->transform().position().x, 1.3f, 1e-4f);
}

TEST(CharacterControl, AnUpFlagDroppedWithItsGestureRaisesTheNextKick) {
  ReadyRing ring(2);
  ring.fighter->TakeInputSwipe(swipes::tapRight);
  ring.fighter->upAlso = true;
  ring.fighter->TakeInputSwipe(swipes::right);  // inside the lock
  EXPECT_EQ(ring.fighter->selectedKick, kicks::HandSpecialMiddle);
  EXPECT_TRUE(ring.fighter->upAlso);
  // Outlasts the lock of the first tap. The gesture dropped inside it left the flag standing, so
  // the next accepted swipe becomes the up kick and uses the flag up.
  ring.seconds(0.6f);
  ring.fighter->TakeInputSwipe(swipes::right);
  EXPECT_EQ(ring.fighter->selectedKick, kicks::SpecialLegUp);
  EXPECT_FALSE(ring.fighter->upAlso);
}

TEST(CharacterControl, ADownSwipeKeepsThePreviousLockLength) {
  ReadyRing ring(2);
  ring.fighter->waitTimetoHit = 0.7f;
  ring.fighter->TakeInputSwipe(swipes::down);
  // swipeTimeVal is the game time at which the lock ends, so subtracting the present time gives
  // its length. A down swipe sets no length of its own and takes over waitTimetoHit.
  EXPECT_NEAR(ring.fighter->swipeTimeVal - eng::time().now(), 0.7f, 1e-4f);
  ring.seconds(0.8f);
  ring.fighter->TakeInputSwipe(swipes::up);
  // The up swipe left a lock of 1 s, which must run out before the next down swipe can be accepted
  // and inherit that length.
  ring.seconds(1.1f);
  ring.fighter->TakeInputSwipe(swipes::down);
  EXPECT_NEAR(ring.fighter->swipeTimeVal - eng::time().now(), 1.0f, 1e-4f);
}

TEST(CharacterControl, TheJacketDividesEnemyBlowsAndZeroHealthKills) {
  struct Case {
    int jacket;
    int blow;
    float health;
  };
  // The blow is divided as an integer: 20 / 3 takes 6 from 100, and 25 / 2 takes 12. Jacket 0
  // leaves the blow whole instead of dividing by zero.
  for (const Case c : {Case{3, 20, 94.0f}, Case{0, 20, 80.0f}, Case{2, 25, 88.0f}, Case{0, 100, 0.0f}}) {
    FightRing ring;
    ring.referee->currentShield = c.jacket;
    ring.fighter->GotHit(c.blow);
    EXPECT_FLOAT_EQ(ring.fighter->playerhealthVal, c.health) << c.jacket << " " << c.blow;
    // Health of exactly 0 counts as death, and the fighter and the referee must both record it.
    const bool killed = c.health <= 0.0f;
    EXPECT_EQ(ring.fighter->_state == playercharacterState::dead, killed);
    EXPECT_EQ(ring.referee->_state == gameState::levelFailed, killed);
  }
}

TEST(CharacterControl, InTheTutorialAWrongRightTapOnlyTurnsTheFighter) {
  FightRing ring("false");
  ring.seconds(3.1f);
  auto& tuto = eng::activeScene().createObject("Tutorial").addComponent<TutorialManager>();
  ring.frames(1);
  tuto._direction = direcctionForTuto::tapLeft;
  TutorialManager::tutoDone = false;
  // The fighter starts out facing right, so it is turned left first; otherwise the turn made by
  // the wrong tap could not be seen.
  ring.fighter->transform().setEulerAngles({0.0f, -90.0f, 0.0f});
  ring.fighter->TakeInputSwipe(swipes::tapRight);
  EXPECT_FLOAT_EQ(yaw(*ring.fighter), 90.0f);
  EXPECT_EQ(ring.fighter->selectedKick, kicks::empty);
  EXPECT_FALSE(TutorialManager::tutoDone);
  // No time passes after the wrong tap, so this one is accepted only because the wrong tap started
  // no lock.
  ring.fighter->TakeInputSwipe(swipes::tapLeft);
  EXPECT_EQ(ring.fighter->selectedKick, kicks::HandSpecialMiddle);
  EXPECT_TRUE(TutorialManager::tutoDone);
}
