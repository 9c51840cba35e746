/*
 * Checks the rules that decide which tweens of an object run, wait, replace one another and end.
 * Tweens are started through the free functions and advanced by stepping the engine; value tweens
 * call a Receiver method by its bound name, and updateVal adds each value to one list that the
 * fixture owns. The tests then read that list, the object's transform and the tween counts. As all
 * receivers in a test write to the same list, its last entry is the latest call from whichever
 * object made it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {

using eng::EaseType;
using eng::GameObject;
using eng::LoopType;

constexpr float kFrame = 1.0f / 60.0f;

// Receives tweened values, into a list that outlives it.
class Receiver : public eng::Behaviour<Receiver> {
 public:
  // Not owned, and followed without a null check, so it must be set before a tween calls
  // updateVal.
  std::vector<float>* sink = nullptr;
  // May stay null, in which case onDestroy records nothing.
  std::vector<float>* positionsAtDestroy = nullptr;
  bool relayed = false;

  void updateVal(float v) { sink->push_back(v); }
  // Takes no value but is bound all the same, so that a test can name a method that exists and
  // still does not fit onUpdate.
  void ping() {}
  // Starts a second tween from inside a step, then stops them all.
  void relay(float v) {
    // Only the first call starts the second tween; without the flag each frame would add another.
    // From 0.5 on, the stop also ends the very tween that is making this call.
    if (!relayed) eng::valueTo(gameObject(), {.from = 5, .to = 6, .onUpdate = "updateVal"});
    relayed = true;
    if (v >= 0.5f) eng::stopTweens(gameObject());
  }
  void onDestroy() override {
    if (positionsAtDestroy) positionsAtDestroy->push_back(transform().position().x);
  }
  static void bindMethods(eng::Methods<Receiver>& m) {
    m.add("updateVal", &Receiver::updateVal);
    m.add("ping", &Receiver::ping);
    m.add("relay", &Receiver::relay);
  }
};

class TweenRules : public testing::Test {
 protected:
  void run(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.step(kFrame);
  }
  GameObject& make(const char* name) {
    GameObject& o = eng::activeScene().createObject(name);
    o.addComponent<Receiver>().sink = &values;
    return o;
  }
  float x(const GameObject& o) const { return o.transform().position().x; }

  eng::Engine engine;
  std::vector<float> values;
};

TEST_F(TweenRules, ValueTweenDefaultsAndLastValue) {
  GameObject& box = make("Box");
  eng::valueTo(box, {.from = 0, .to = 2, .onUpdate = "updateVal"});
  run(0.5f);
  EXPECT_NEAR(values.back(), 2.0f * 0.96875f, 1e-3f);
  run(0.6f);
  EXPECT_EQ(values.back(), 2.0f);
  EXPECT_EQ(eng::tweenCount(box), 0);
}

TEST_F(TweenRules, ANewTweenReplacesTheRunningOneOfItsKind) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.x = 10, .time = 2, .ease = EaseType::linear});
  run(0.5f);
  eng::moveTo(box, {.x = -10, .time = 1, .ease = EaseType::linear, .isLocal = true});
  run(0.5f);
  // The first tween reached 2.5 in its 0.5 s. The second starts there, covers 12.5 down to -10,
  // and is at -3.75 halfway. It replaces the first although one is in world space and the other in
  // local space.
  EXPECT_NEAR(x(box), 2.5f - 12.5f * 0.5f, 1e-3f);
  EXPECT_EQ(eng::tweenCount(box), 1);
  run(0.6f);
  EXPECT_EQ(x(box), -10.0f);
}

TEST_F(TweenRules, ACallWithTheSameArgumentsIsDropped) {
  GameObject& box = make("Box");
  const eng::TweenArgs args{.x = 10, .time = 2, .ease = EaseType::linear};
  eng::moveTo(box, args);
  run(1.0f);
  // This comes halfway, at x 5. The run ends after 2 s in all, just when the first tween is due at
  // 10.
  eng::moveTo(box, args);
  run(1.0f);
  // Restarted, it would only be at 7.5.
  EXPECT_EQ(x(box), 10.0f);
  EXPECT_EQ(eng::tweenCount(box), 0);
}

// A character's loop hands over from one scale tween to the next only when
// the next one's delay is over.
TEST_F(TweenRules, ReplacementWaitsForTheNewTweensDelay) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.x = 10, .time = 2, .ease = EaseType::linear});
  run(0.5f);
  eng::moveTo(box, {.x = 0, .delay = 0.5f, .ease = EaseType::linear});
  run(0.4f);
  // After 0.9 s at 5 units a second, the first tween is still the one moving the box.
  EXPECT_NEAR(x(box), 4.5f, 1e-3f);
  // Halfway from about 5 (where the first one handed over) to 0.
  run(0.6f);
  // The tolerance is wide because the exact frame of the handover shifts the start a little.
  EXPECT_NEAR(x(box), 2.5f, 0.05f);
  run(0.6f);
  EXPECT_EQ(x(box), 0.0f);
  EXPECT_EQ(eng::tweenCount(box), 0);
}

TEST_F(TweenRules, KindsRunTogetherAndValueTweensSideBySide) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.x = 1});
  eng::scaleTo(box, {.x = 2});
  eng::rotateTo(box, {.y = 30});
  eng::valueTo(box, {.from = 0, .to = 1, .onUpdate = "updateVal"});
  eng::valueTo(box, {.from = 0, .to = 1, .onUpdate = "updateVal"});
  engine.step(kFrame);
  EXPECT_EQ(eng::tweenCount(box), 5);
  // Two value tweens with the same arguments both run, so one frame gives two calls; an equal move
  // would have been dropped.
  EXPECT_EQ(values.size(), 2u);
  // A move from is a move too.
  eng::moveFrom(box, {.y = 3});
  engine.step(kFrame);
  EXPECT_EQ(eng::tweenCount(box), 5);
  // The quicker scale takes over from the slower one; the turn goes on.
  eng::scaleTo(box, {.x = 3, .time = 0.5f});
  engine.step(kFrame);
  EXPECT_EQ(eng::tweenCount(box), 5);
  run(1.0f);
  // The quicker scale ended at 3 after half a second; had the slower one lived on, it would have
  // pulled the scale to 2.
  EXPECT_EQ(box.transform().localScale().x, 3.0f);
  EXPECT_NEAR(box.transform().eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(TweenRules, TheNewerValueTweenHasTheLastWordEachFrame) {
  GameObject& box = make("Box");
  // This one ends early on purpose. If it were removed by putting the last tween in its place, the
  // order 9, 1, 2 would become 2, 1 and the older tween would speak last.
  eng::valueTo(box, {.from = 9, .to = 9, .time = 0.1f, .onUpdate = "updateVal"});
  eng::valueTo(box, {.from = 1, .to = 1, .time = 2, .onUpdate = "updateVal"});
  eng::valueTo(box, {.from = 2, .to = 2, .time = 2, .onUpdate = "updateVal"});
  run(1.0f);
  EXPECT_EQ(values.back(), 2.0f);
}

struct LoopCase {
  LoopType loop;
  float at;
  float expected;
  bool running;
};

TEST_F(TweenRules, LoopTypes) {
  // At 1.25 s a loop is a quarter into its second round, so 2.5, while a pingPong is a quarter of
  // the way back, so 7.5. At 2.25 s the pingPong runs forward again and gives 2.5. The row at
  // 30.25 s shows that many rounds add up no drift.
  const LoopCase cases[] = {
      {LoopType::none, 1.25f, 10.0f, false},   {LoopType::loop, 1.25f, 2.5f, true},
      {LoopType::loop, 2.5f, 5.0f, true},      {LoopType::pingPong, 1.25f, 7.5f, true},
      {LoopType::pingPong, 2.25f, 2.5f, true}, {LoopType::loop, 30.25f, 2.5f, true},
  };
  for (const LoopCase& c : cases) {
    values.clear();
    GameObject& box = make("Box");
    eng::valueTo(box, {.from = 0, .to = 10, .ease = EaseType::linear, .loop = c.loop, .onUpdate = "updateVal"});
    run(c.at);
    EXPECT_NEAR(values.back(), c.expected, 2e-3f) << static_cast<int>(c.loop) << " at " << c.at;
    EXPECT_EQ(eng::tweenCount(box), c.running ? 1 : 0) << static_cast<int>(c.loop) << " at " << c.at;
    // A loop never ends by itself and would go on writing into the shared list during the next
    // case.
    eng::destroy(box);
    engine.step(kFrame);
  }
}

TEST_F(TweenRules, ALoopRestartsFromWhereTheObjectFirstStarted) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.x = 10, .ease = EaseType::linear, .loop = LoopType::loop});
  run(1.5f);
  // Halfway through the second round from 0 to 10. A loop that took its start anew each round
  // would begin at 10 and stay there.
  EXPECT_NEAR(x(box), 5.0f, 1e-3f);
}

TEST_F(TweenRules, TimeScaleZeroHoldsTweensAndTheirDelays) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.x = 10, .ease = EaseType::linear});
  eng::valueTo(box, {.from = 0, .to = 1, .delay = 0.75f, .onUpdate = "updateVal"});
  run(0.5f);
  engine.time().setTimeScale(0.0f);
  run(2.0f);
  EXPECT_NEAR(x(box), 5.0f, 1e-3f);
  // The delay had 0.25 s left when time stopped. Counted in real time it would have run out during
  // the 2 s pause and values would have arrived.
  EXPECT_TRUE(values.empty());
  engine.time().setTimeScale(1.0f);
  run(0.5f);
  EXPECT_EQ(x(box), 10.0f);
  EXPECT_FALSE(values.empty());
}

TEST_F(TweenRules, AnInactiveObjectsTweensHoldUntilItIsActiveAgain) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.x = 10, .ease = EaseType::linear});
  run(0.5f);
  box.setActive(false);
  run(1.0f);
  EXPECT_NEAR(x(box), 5.0f, 1e-3f);
  // A held tween still counts, and it resumes rather than restarts: the half second left is enough
  // to reach 10.
  EXPECT_EQ(eng::tweenCount(box), 1);
  box.setActive(true);
  run(0.5f);
  EXPECT_EQ(x(box), 10.0f);
}

TEST_F(TweenRules, ADestroyedObjectsTweensEndWithoutTouchingIt) {
  GameObject& box = make("Box");
  std::vector<float> atDestroy;
  box.getComponent<Receiver>()->positionsAtDestroy = &atDestroy;
  GameObject& other = make("Other");
  eng::moveTo(box, {.x = 10, .ease = EaseType::linear});
  eng::valueTo(box, {.from = 0, .to = 1, .onUpdate = "updateVal"});
  eng::moveTo(other, {.x = 10, .ease = EaseType::linear});
  run(0.5f);
  const float before = x(box);
  const std::size_t calls = values.size();
  eng::destroy(box);
  engine.step(kFrame);
  ASSERT_EQ(atDestroy.size(), 1u);
  // onDestroy saw the box where it stood before the call, so no tween moved it in the frame of its
  // destruction.
  EXPECT_EQ(atDestroy[0], before);
  EXPECT_EQ(values.size(), calls);
  EXPECT_EQ(engine.tweens().count(), 1);
  run(0.6f);
  EXPECT_EQ(x(other), 10.0f);
}

TEST_F(TweenRules, StopTweensEndsThemWhereTheyStand) {
  GameObject& box = make("Box");
  GameObject& other = make("Other");
  eng::moveTo(box, {.x = 10, .ease = EaseType::linear});
  eng::moveTo(other, {.x = 10, .ease = EaseType::linear});
  run(0.5f);
  eng::stopTweens(box);
  run(0.6f);
  // Stopping neither jumps to the end nor goes back to the start.
  EXPECT_NEAR(x(box), 5.0f, 1e-3f);
  EXPECT_EQ(x(other), 10.0f);
}

TEST_F(TweenRules, AnOnUpdateMethodMayStartAndStopTweens) {
  GameObject& box = make("Box");
  eng::valueTo(box, {.from = 0, .to = 1, .ease = EaseType::linear, .onUpdate = "relay"});
  engine.step(kFrame);
  // The first value is about 1/60, below the 0.5 at which relay stops everything, so both tweens
  // are alive here.
  EXPECT_EQ(eng::tweenCount(box), 2);
  run(0.6f);
  // The second tween did deliver values before relay ended both, so tweens can be added and
  // removed while the engine is stepping them.
  EXPECT_FALSE(values.empty());
  EXPECT_EQ(eng::tweenCount(box), 0);
}

TEST_F(TweenRules, BadCallsFailAtOnceNamingTheObjectAndTheField) {
  GameObject& box = make("Box");
  // Each call is paired with text its message must contain. NAN needs a check of its own kind,
  // since it is not less than 0, and a loop that takes no time could never advance.
  const std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"nope", [&] { eng::valueTo(box, {.onUpdate = "nope"}); }},
      {"ping", [&] { eng::valueTo(box, {.onUpdate = "ping"}); }},
      {"onUpdate", [&] { eng::valueTo(box, {}); }},
      {"fade", [&] { eng::fadeTo(box, {}); }},
      {"time is", [&] { eng::moveTo(box, {.x = 1, .time = -1}); }},
      {"delay is", [&] { eng::scaleTo(box, {.x = 1, .delay = NAN}); }},
      {"x is", [&] { eng::moveTo(box, {.x = INFINITY}); }},
      {"loop", [&] { eng::valueTo(box, {.time = 0, .loop = LoopType::pingPong, .onUpdate = "updateVal"}); }},
  };
  for (const auto& [field, call] : calls) {
    try {
      call();
      ADD_FAILURE() << field << " was accepted";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("'Box'"), std::string::npos) << message;
      EXPECT_NE(message.find(field), std::string::npos) << message;
    }
  }
  // A refused call must leave no tween behind.
  EXPECT_EQ(eng::tweenCount(box), 0);
}

// An entrance cut short: every tween of the object and of those under it
// that does not loop lands on its end at the next step, waiting ones too,
// in the order they were made; a loop and other objects go on as they were.
TEST_F(TweenRules, FinishingTweensUnderAnObjectLandsThemOnTheirEnds) {
  GameObject& page = make("Page");
  GameObject& part = page.createChild("Part");
  // createChild does not go through make, so the part needs its receiver added here.
  part.addComponent<Receiver>().sink = &values;
  GameObject& other = make("Other");
  eng::moveTo(page, {.x = 10, .ease = EaseType::linear});
  eng::scaleTo(part, {.x = 2, .delay = 3, .ease = EaseType::linear});
  eng::scaleTo(part, {.x = 4, .delay = 5, .ease = EaseType::linear});
  eng::valueTo(part, {.from = 0, .to = 7, .time = 2, .delay = 1, .onUpdate = "updateVal"});
  eng::rotateTo(part, {.z = 90, .time = 1, .loop = LoopType::pingPong});
  eng::moveTo(other, {.x = 10, .ease = EaseType::linear});
  run(0.5f);
  // The longest wait is the second scale: 5 s delay plus 1 s run, less the 0.5 s gone, is 5.5. The
  // pingPong has no end and is not counted.
  EXPECT_NEAR(eng::tweensSettleIn(page), 5.5, 1e-3);
  eng::finishTweensUnder(page);
  run(kFrame);
  EXPECT_EQ(x(page), 10.0f);
  // Both waiting scales land in the same step, 2 first and then 4, so the one made last decides.
  EXPECT_EQ(part.transform().localScale().x, 4.0f);
  EXPECT_EQ(values.back(), 7.0f);
  // The other object only moved on by its one normal frame.
  EXPECT_NEAR(x(other), 5.0f + 10.0f * kFrame, 1e-3f);
  EXPECT_EQ(eng::tweenCount(part), 1) << "the loop runs on";
  EXPECT_EQ(eng::tweensSettleIn(page), 0.0);
}

}  // namespace
