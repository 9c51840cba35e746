/*
 * Plays move, scale, rotate and fade tweens through a real engine and compares the objects with
 * positions, angles and alphas worked out by hand. A test makes objects in the active scene,
 * starts tweens on them and steps the engine in frames of a sixtieth of a second, often a little
 * past the end so that the last step has surely run. Checks at a halfway point mostly use a linear
 * ease, where half the time means half the way. The fixture owns the engine, so each test starts
 * with a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/mesh_renderer.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using eng::EaseType;
using eng::GameObject;
using eng::Transform;
using eng::TweenArgs;

constexpr float kFrame = 1.0f / 60.0f;

void expectVec(glm::vec3 actual, glm::vec3 expected, const char* what, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class TweenMotion : public testing::Test {
 protected:
  void run(float seconds) {
    // Rounded, not cut off: 0.5 s must give 30 frames even if the float division comes out
    // slightly below 30.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.step(kFrame);
  }
  GameObject& make(const char* name, GameObject* parent = nullptr) {
    return eng::activeScene().createObject(name, parent);
  }

  eng::Engine engine;
};

TEST_F(TweenMotion, DefaultsAreOneSecondEaseOutExpoInWorldSpace) {
  GameObject& parent = make("Stage");
  parent.transform().setPosition({100, 0, 0});
  GameObject& box = make("Box", &parent);
  eng::moveTo(box, {.x = 10});
  run(0.5f);
  // Halfway through, easeOutExpo has covered 1 - 2^(-10 * 0.5) = 0.96875 of the way. The box
  // starts at world x 100, where its parent stands, so it is at 100 - 90 * 0.96875 = 12.8125.
  EXPECT_NEAR(box.transform().position().x, 100.0f - 90.0f * 0.96875f, 1e-2f);
  run(0.5f);
  // Compared exactly: the last step must set the target itself, not a value rounded near it.
  EXPECT_EQ(box.transform().position().x, 10.0f);
  EXPECT_EQ(eng::tweenCount(box), 0);
}

// One row of the table test: set puts the object at start, op starts the tween with args, and read
// must then give end. Position and rotation are read in world space, scale in local space.
struct AxisCase {
  const char* name;
  void (*op)(GameObject&, const TweenArgs&);
  glm::vec3 (*read)(const Transform&);
  void (*set)(Transform&, glm::vec3);
  glm::vec3 start;
  TweenArgs args;
  glm::vec3 end;
};

glm::vec3 position(const Transform& t) { return t.position(); }
void setPosition(Transform& t, glm::vec3 v) { t.setPosition(v); }
glm::vec3 scale(const Transform& t) { return t.localScale(); }
void setScale(Transform& t, glm::vec3 v) { t.setLocalScale(v); }
glm::vec3 euler(const Transform& t) { return t.eulerAngles(); }
void setEuler(Transform& t, glm::vec3 v) { t.setEulerAngles(v); }

TEST_F(TweenMotion, AxesLeftOutKeepTheirValues) {
  const AxisCase cases[] = {
      {"moveTo y", eng::moveTo, position, setPosition, {1, 2, 3}, {.y = 5, .ease = EaseType::linear}, {1, 5, 3}},
      {"moveAdd x", eng::moveAdd, position, setPosition, {1, 2, 3}, {.x = 1, .ease = EaseType::linear}, {2, 2, 3}},
      {"scaleTo x", eng::scaleTo, scale, setScale, {1, 1, 1}, {.x = 2, .ease = EaseType::linear}, {2, 1, 1}},
      {"rotateTo z", eng::rotateTo, euler, setEuler, {10, 20, 30}, {.z = 90, .ease = EaseType::linear}, {10, 20, 90}},
  };
  for (const AxisCase& c : cases) {
    GameObject& box = make(c.name);
    // The start goes in before the tween is made, so the axes left out have values of their own to
    // keep.
    c.set(box.transform(), c.start);
    c.op(box, c.args);
    run(1.1f);
    expectVec(c.read(box.transform()), c.end, c.name);
  }
}

TEST_F(TweenMotion, AnAxisLeftOutCanBeMovedByOthersMeanwhile) {
  GameObject& box = make("Box");
  eng::moveTo(box, {.y = 5, .ease = EaseType::linear});
  run(0.5f);
  // Moves x alone and hands y back as it was. A tween that wrote its whole start vector at each
  // step would pull x back to 0.
  box.transform().setPosition({7, box.transform().position().y, 0});
  run(0.6f);
  expectVec(box.transform().position(), {7, 5, 0}, "position");
}

TEST_F(TweenMotion, RotationTurnsTheShortWayRound) {
  GameObject& box = make("Box");
  box.transform().setEulerAngles({0, 0, 350});
  eng::rotateTo(box, {.z = 10, .ease = EaseType::linear});
  run(0.5f);
  // From 350 to 10 the short way is 20 degrees up through 0, so halfway is 0; the long way would
  // pass through 180. deltaAngle makes 359.99 and 0.01 both count as close to 0.
  EXPECT_NEAR(eng::deltaAngle(box.transform().eulerAngles().z, 0.0f), 0.0f, 0.1f);
  run(0.6f);
  EXPECT_NEAR(box.transform().eulerAngles().z, 10.0f, 1e-2f);
}

TEST_F(TweenMotion, LocalSpaceIsTheParentsSpace) {
  // The target number is the same in both cases of a loop; isLocal decides which space it is read
  // in, and local and world are the results expected in each space.
  struct Case {
    bool isLocal;
    float local;
    float world;
  };
  // Parent at x 10, scaled 2: local x 4 is world x 18; world x 4 is local x -3.
  for (const Case c : {Case{true, 4, 18}, Case{false, -3, 4}}) {
    GameObject& parent = make("Stage");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& box = make("Box", &parent);
    eng::moveTo(box, {.x = 4, .time = 0.5f, .isLocal = c.isLocal});
    run(0.6f);
    EXPECT_NEAR(box.transform().localPosition().x, c.local, 1e-4f) << c.isLocal;
    EXPECT_NEAR(box.transform().position().x, c.world, 1e-4f) << c.isLocal;
  }
  // Parent turned 90 degrees about y: local yaw 90 is world yaw 180.
  for (const Case c : {Case{true, 90, 180}, Case{false, 0, 90}}) {
    GameObject& parent = make("Stage");
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& box = make("Box", &parent);
    eng::rotateTo(box, {.y = 90, .time = 0.5f, .isLocal = c.isLocal});
    run(0.6f);
    // Compared as a turn, so that an angle read back as -180 or 360 matches 180 or 0.
    EXPECT_NEAR(eng::deltaAngle(box.transform().localEulerAngles().y, c.local), 0.0f, 1e-2f) << c.isLocal;
    EXPECT_NEAR(eng::deltaAngle(box.transform().eulerAngles().y, c.world), 0.0f, 1e-2f) << c.isLocal;
  }
}

// A world move and turn of a child keep their world aim while the parent
// moves and turns under them halfway: each step goes through the parent's
// pose of that moment.
TEST_F(TweenMotion, WorldTweensFollowAParentThatMovesMeanwhile) {
  GameObject& parent = make("Cart");
  parent.transform().setPosition({10, 0, 0});
  GameObject& box = make("Box", &parent);
  eng::moveTo(box, {.x = 4, .y = 2, .z = 1, .time = 1.0f, .ease = EaseType::linear});
  eng::rotateTo(box, {.y = 60, .time = 1.0f, .ease = EaseType::linear});
  run(0.5f);
  parent.transform().setPosition({-5, 3, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  run(0.25f);
  // Three quarters of the way from 0 to 60 is 45. The parent's sudden quarter turn would carry the
  // child along by 90 degrees, so the tween has to work out the local rotation anew at each step.
  EXPECT_NEAR(box.transform().eulerAngles().y, 45.0f, 0.5f);
  run(0.3f);
  expectVec(box.transform().position(), {4, 2, 1}, "lands on its world target");
  EXPECT_NEAR(box.transform().eulerAngles().y, 60.0f, 1e-2f);
}

TEST_F(TweenMotion, FromTweensJumpAtOnceAndReturnToWhereTheyWere) {
  GameObject& mover = make("Mover");
  mover.transform().setPosition({1, 2, 3});
  GameObject& grower = make("Grower");
  grower.transform().setLocalScale({2, 2, 2});
  GameObject& picture = make("Picture");
  auto& image = picture.addComponent<eng::Image>();
  image.color.a = 0.8f;

  eng::moveFrom(mover, {.y = -10, .delay = 0.5f, .ease = EaseType::linear});
  eng::scaleFrom(grower, {.x = 0, .y = 0, .ease = EaseType::easeOutBack});
  eng::fadeFrom(picture, {.alpha = 0});
  // Checked before any frame has run: the jump happens inside the call, even for the mover with
  // its delay of 0.5 s. The axes left out stay where they are.
  expectVec(mover.transform().position(), {1, -10, 3}, "moved at once");
  expectVec(grower.transform().localScale(), {0, 0, 2}, "scaled at once");
  EXPECT_EQ(image.color.a, 0.0f);

  run(0.25f);
  expectVec(mover.transform().position(), {1, -10, 3}, "waits out its delay");
  run(0.75f);
  // One second in, less the 0.5 s delay, is half of the run: from -10 back to 2 the middle is -4.
  expectVec(mover.transform().position(), {1, -4, 3}, "halfway back");
  run(0.6f);
  expectVec(mover.transform().position(), {1, 2, 3}, "back");
  expectVec(grower.transform().localScale(), {2, 2, 2}, "scale back");
  EXPECT_FLOAT_EQ(image.color.a, 0.8f);
  EXPECT_EQ(engine.tweens().count(), 0);
}

// A page sets up a slide back to a part's place, then parks the part at the
// origin: after the delay the part slides from the origin, not from the
// place it jumped to.
TEST_F(TweenMotion, FromTweenStartsFromWhereTheObjectIsAfterItsDelay) {
  GameObject& bar = make("Bar");
  bar.transform().setLocalPosition({5, 7, 0});
  eng::moveFrom(bar, {.y = 0, .time = 1, .delay = 0.2f, .ease = EaseType::linear, .isLocal = true});
  bar.transform().setLocalPosition({0, 0, 0});
  run(0.7f);
  // The run began at 0.2 s, so 0.7 s is its middle. Only y was given, yet x travels from 0 to 5 as
  // well: the tween returns to the whole place it noted when it was made.
  expectVec(bar.transform().localPosition(), {2.5f, 3.5f, 0}, "halfway");
  run(0.6f);
  expectVec(bar.transform().localPosition(), {5, 7, 0}, "home");
}

TEST_F(TweenMotion, DelayedTweensReadTheirStartWhenTheyStart) {
  GameObject& box = make("Box");
  auto& image = box.addComponent<eng::Image>();
  GameObject& lift = make("Lift");
  eng::moveTo(box, {.x = 10, .delay = 1, .ease = EaseType::linear});
  eng::fadeTo(box, {.alpha = 0, .delay = 1, .ease = EaseType::linear});
  eng::moveAdd(lift, {.y = 1, .delay = 0.75f, .ease = EaseType::linear});
  run(0.5f);
  box.transform().setPosition({4, 0, 0});
  image.color.a = 0.5f;
  lift.transform().setPosition({0, 5, 0});
  run(1.0f);
  // Both box tweens start at 1 s and are half done at 1.5 s. From the x of 4 set meanwhile the
  // middle is 7, where a start read at the call would give 5; the alpha likewise goes from 0.5 to
  // 0.25.
  EXPECT_NEAR(box.transform().position().x, 7.0f, 1e-3f);
  EXPECT_NEAR(image.color.a, 0.25f, 1e-3f);
  run(0.6f);
  EXPECT_EQ(box.transform().position().x, 10.0f);
  // The added 1 counts from the y of 5 found when the delay ended, not from the 0 at the call.
  EXPECT_EQ(lift.transform().position().y, 6.0f);
}

TEST_F(TweenMotion, FadeUsesTheRenderersOwnMaterialAndTheUiColour) {
  auto shared = std::make_shared<eng::Material>();
  GameObject& left = make("Left");
  auto& leftRenderer = left.addComponent<eng::MeshRenderer>();
  leftRenderer.sharedMaterial = shared;
  GameObject& right = make("Right");
  right.addComponent<eng::MeshRenderer>().sharedMaterial = shared;
  GameObject& label = make("Label");
  auto& text = label.addComponent<eng::Text>();

  eng::fadeTo(left, {.alpha = 0.25f, .time = 0.5f});
  eng::fadeTo(label, {.alpha = 0, .time = 0.5f});
  run(0.6f);
  EXPECT_EQ(leftRenderer.material().color.a, 0.25f);
  // The shared material must stay opaque, or fading the left object would fade the right one too.
  EXPECT_EQ(shared->color.a, 1.0f);
  EXPECT_EQ(text.color.a, 0.0f);
}

TEST_F(TweenMotion, EaseShapesTheRun) {
  GameObject& back = make("Back");
  GameObject& punch = make("Punch");
  eng::moveTo(back, {.x = 10, .ease = EaseType::easeOutBack});
  eng::moveTo(punch, {.x = 10, .ease = EaseType::punch});
  float backPeak = 0.0f;
  float punchPeak = 0.0f;
  // Stepped one frame at a time, since the peaks lie inside the run and would be missed by looking
  // only at its end. 66 frames go just past the default second.
  for (int frame = 0; frame < 66; ++frame) {
    engine.step(kFrame);
    backPeak = std::max(backPeak, back.transform().position().x);
    punchPeak = std::max(punchPeak, punch.transform().position().x);
  }
  // easeOutBack shoots past its target and then settles exactly on it, while punch swings out and
  // ends where it began, at 0 and not at the 10 it was given.
  EXPECT_GT(backPeak, 10.5f);
  EXPECT_EQ(back.transform().position().x, 10.0f);
  EXPECT_GT(punchPeak, 3.0f);
  EXPECT_EQ(punch.transform().position().x, 0.0f);
}

}  // namespace
