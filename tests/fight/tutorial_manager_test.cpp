/*
 * Drives the tutorial's numbered steps with swipes and checks which are accepted, when the next
 * step appears and when completion is stored. Lesson waits out the opening lock and then jumps to
 * the wanted step, with one enemy on each side so that left and right lessons both have a target.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/tutorial_manager.h"
#include "progress/static_variables.h"
#include "tests/fight/fight_ring.h"

namespace {

// A tutorial fight past the opening lock, with its lesson `step` on screen.
struct Lesson : FightRing {
  explicit Lesson(int step) : FightRing("false") {
    enemy(3.0f);
    enemy(-6.0f);
    tuto = &eng::activeScene().createObject("Tutorial").addComponent<TutorialManager>();
    seconds(3.1f);
    // The number has to be set first, because ShowTuto shows the step it names.
    tuto->number = step;
    tuto->ShowTuto();
  }
  TutorialManager* tuto;
};

}  // namespace

TEST(Tutorial, AnUpRightStepWantsTheUpFlagAndARightStepTakesEither) {
  struct Case {
    int step;
    bool up;
    bool accepted;
  };
  // Step 1 refuses a right swipe without the up flag, while step 2 takes it with or without. A
  // refused swipe must not choose a kick either.
  for (const Case c : {Case{1, true, true}, Case{1, false, true}, Case{2, false, false}, Case{2, true, true}}) {
    Lesson lesson(c.step);
    lesson.fighter->upAlso = c.up;
    lesson.fighter->TakeInputSwipe(swipes::right);
    EXPECT_EQ(TutorialManager::tutoDone, c.accepted) << c.step << c.up;
    EXPECT_EQ(lesson.fighter->selectedKick != kicks::empty, c.accepted) << c.step << c.up;
  }
}

TEST(Tutorial, BetweenStepsEvenACrouchIsIgnoredButWhileOneShowsItIsNot) {
  Lesson lesson(0);
  lesson.fighter->TakeInputSwipe(swipes::tapRight);
  ASSERT_TRUE(TutorialManager::tutoDone);
  // After 0.6 seconds the next step is not yet up and the crouch leaves the lock time unchanged.
  // Another 0.5 brings the step, and the same swipe then extends the lock without completing the
  // lesson.
  lesson.seconds(0.6f);
  const float lockEnd = lesson.fighter->swipeTimeVal;
  lesson.fighter->TakeInputSwipe(swipes::down);
  EXPECT_FLOAT_EQ(lesson.fighter->swipeTimeVal, lockEnd);
  lesson.seconds(0.5f);
  ASSERT_FALSE(TutorialManager::tutoDone);
  EXPECT_EQ(lesson.tuto->_direction, direcctionForTuto::right);
  lesson.fighter->TakeInputSwipe(swipes::down);
  EXPECT_GT(lesson.fighter->swipeTimeVal, lockEnd);
  EXPECT_FALSE(TutorialManager::tutoDone);
}

TEST(Tutorial, TheLeftLessonsTurnToTheLeftEnemyAndTheEndIsStored) {
  Lesson lesson(3);
  EXPECT_TRUE(lesson.roster->selectedEnemy->fromLeft);
  lesson.tuto->number = 7;
  lesson.tuto->ShowTuto();
  EXPECT_EQ(StaticVariables::tutoShown, "true");
  EXPECT_EQ(eng::prefs().getString("tutoComplete"), "true");
  EXPECT_EQ(lesson.tuto->number, 7);
  lesson.seconds(2.1f);
  EXPECT_EQ(lesson.referee->currentTargetCount, 2);
}

TEST(Tutorial, LeavingBeforeTheEndKeepsTheNextFightATutorial) {
  {
    // The block destroys the fight right after step 6 is answered, before number 7, which stores
    // the end, is shown.
    Lesson lesson(6);
    lesson.fighter->TakeInputSwipe(swipes::up);
  }
  EXPECT_NE(StaticVariables::tutoShown, "true");
}
