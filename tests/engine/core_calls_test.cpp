/*
 * Checks calls made later by method name and routines that wait, both counted in game time. Timed
 * notes the moment or number of its calls, and the tests step the engine in frames of 0.1 s and
 * read those notes. A call runs in the first frame that reaches its due time, so a time between
 * frames is rounded up to the next one. Pending work is also tied to its object, and ends when
 * that object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

constexpr float kDt = 0.1f;

class Timed : public eng::Behaviour<Timed> {
 public:
  std::vector<float> afterAt;
  std::vector<float> steps;
  int ticks = 0;

  static void bindMethods(eng::Methods<Timed>& m) {
    m.add("After", &Timed::After);
    m.add("Tick", &Timed::Tick);
    m.add("Walk", &Timed::Walk);
  }
  void After() { afterAt.push_back(eng::time().now()); }
  void Tick() { ++ticks; }
  // Runs up to the first co_await inside startRoutine itself, so the first entry in steps is there
  // before another frame is played.
  eng::Routine Walk() {
    for (int i = 0; i < 3; ++i) {
      steps.push_back(eng::time().now());
      co_await eng::waitSeconds(0.25f);
    }
  }
};

class CoreCalls : public ::testing::Test {
 protected:
  Timed& make() { return eng::activeScene().createObject("t").addComponent<Timed>(); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.step(kDt);
  }
  eng::Engine engine;
};

TEST_F(CoreCalls, DelayedCallRunsOnceWhenDueOnGameTime) {
  Timed& t = make();
  t.invoke("After", 0.3f);
  run(5);
  ASSERT_EQ(t.afterAt.size(), 1u);
  EXPECT_NEAR(t.afterAt[0], 0.3f, 1e-4f);
}

TEST_F(CoreCalls, DelayedCallsStandStillAtTimeScaleZero) {
  Timed& t = make();
  t.invoke("After", 0.2f);
  // The 20 frames would be 2 s at normal speed, ten times the delay. At scale 0 game time does not
  // move, so the call stays pending and comes due only after the scale is back at 1.
  engine.time().setTimeScale(0.0f);
  run(20);
  EXPECT_TRUE(t.afterAt.empty());
  engine.time().setTimeScale(1.0f);
  run(3);
  EXPECT_EQ(t.afterAt.size(), 1u);
}

TEST_F(CoreCalls, ACallDueWhileItsObjectIsInactiveIsDropped) {
  Timed& t = make();
  t.invoke("After", 0.2f);
  t.invokeRepeating("Tick", 0.1f, 0.1f);
  t.gameObject().setActive(false);
  // Both calls fall due while the object is inactive. The repeating one loses its whole series and
  // not just the missed turns, so ticks stays 0 after reactivation.
  run(5);
  t.gameObject().setActive(true);
  run(5);
  EXPECT_TRUE(t.afterAt.empty());
  EXPECT_EQ(t.ticks, 0);
}

TEST_F(CoreCalls, RepeatingCallsRepeatUntilCancelled) {
  Timed& t = make();
  t.invokeRepeating("Tick", 0.1f, 0.2f);
  run(10);  // due at 0.1, 0.3, 0.5, 0.7, 0.9
  EXPECT_EQ(t.ticks, 5);
  t.cancelInvoke("Tick");
  run(10);
  EXPECT_EQ(t.ticks, 5);
}

TEST_F(CoreCalls, UnknownMethodNamesTheClassAndTheMethod) {
  Timed& t = make();
  try {
    t.invoke("Aftr", 1.0f);
    FAIL() << "an unknown name must be an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Timed has no method \"Aftr\"");
  }
  EXPECT_THROW(t.startRoutine("After"), std::invalid_argument) << "a plain method is not a routine";
}

TEST_F(CoreCalls, RoutineRunsAtOnceThenWaitsGameSecondsAndStopsWithItsObject) {
  Timed& t = make();
  run(1);
  t.startRoutine("Walk");
  ASSERT_EQ(t.steps.size(), 1u);
  run(3);  // 0.4: second step came at 0.4 (due 0.35)
  ASSERT_EQ(t.steps.size(), 2u);
  EXPECT_NEAR(t.steps[1], 0.4f, 1e-4f);
  // No frame passes between the two calls, so switching off is enough by itself to end the
  // routine. Its third step, due at 0.65, never comes.
  t.gameObject().setActive(false);
  t.gameObject().setActive(true);
  run(10);
  EXPECT_EQ(t.steps.size(), 2u) << "deactivation ends the routine";
}

TEST_F(CoreCalls, DestroyedTargetsTakeTheirCallsAndRoutinesWithThem) {
  Timed& t = make();
  t.invoke("After", 0.2f);
  t.startRoutine("Walk");
  eng::destroy(t.gameObject());
  run(10);
  EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
  EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

}  // namespace
