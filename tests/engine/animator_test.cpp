/*
 * Plays eng::Animator through whole engine frames and checks what comes out: the current state,
 * the poses of child objects, the methods that clip events call, and the errors for names that do
 * not exist. The tests build a controller from states, clips and transitions, attach it to a rig,
 * then take turns between setting parameters and stepping the engine. A parameter only has an
 * effect in a later step, so the frame counts carry the meaning of the checks. At 60 frames a
 * second, 30 frames are half a second of clip time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/state_dump.h"
#include "engine/look/camera.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// The fighter's script that its clips call into.
class Hooks : public eng::Behaviour<Hooks> {
 public:
  int punches = 0;
  int starts = 0;
  void OnPunch() { ++punches; }
  void StartCollider() { ++starts; }
  // Clip events hold a method's name as text, and this table turns the name into a call. A name
  // that is not added here cannot be bound, which is the "OnKick" case further down.
  static void bindMethods(eng::Methods<Hooks>& m) {
    m.add("OnPunch", &Hooks::OnPunch);
    m.add("StartCollider", &Hooks::StartCollider);
  }
};

// A clip without curves moves no bone, so it gives a state a length and a place for events while
// the pose stays out of the test.
std::shared_ptr<eng::AnimationClip> still(const char* name, float length, bool loop = true) {
  return std::make_shared<eng::AnimationClip>(name, length, loop);
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : rig(eng::activeScene().createObject("Fighter")) {
    // createChild returns the new child, so the chained call puts LegL under Hips. Curves reach it
    // by the path "Hips/LegL", counted from the rig.
    rig.createChild("Hips").createChild("LegL");
    hooks = &rig.addComponent<Hooks>();
  }

  // The controller must be set before any parameter is, because names and types of parameters are
  // checked against it. Its clips are bound to the rig later, in the first step.
  eng::Animator& animate(std::shared_ptr<const eng::AnimatorController> c) {
    auto& a = rig.addComponent<eng::Animator>();
    a.controller = std::move(c);
    return a;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.step(frame);
  }
  eng::Transform& leg() { return rig.find("Hips/LegL")->transform(); }

  // Must stay declared above rig: members are initialised in this order, and rig is created in the
  // active scene, which belongs to the engine.
  eng::Engine engine;
  eng::GameObject& rig;
  Hooks* hooks;
};

// Idle is added first and is the state a new animator enters. Kick can be reached from any state,
// but only when Hit is set and the number is 9 at the same time. It leaves by exit time alone,
// with no condition, once its half second has played.
std::shared_ptr<eng::AnimatorController> fighter() {
  auto c = std::make_shared<eng::AnimatorController>("Fighter");
  c->addBool("Run").addInt("SelectedkickNumber").addTrigger("Hit").addFloat("Speed");
  c->addState("Idle", still("Idle", 1.0f)).addState("Run", still("Run", 1.0f)).addState("Kick", still("Kick", 0.5f, false));
  c->addTransition("Idle", "Run").when("Run");
  c->addTransition("Run", "Idle").whenFalse("Run");
  c->addAnyStateTransition("Kick").when("Hit").whenInt("SelectedkickNumber", eng::AnimatorConditionMode::equals, 9);
  c->addTransition("Kick", "Idle").exitTime(1.0f);
  return c;
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndATriggerIsSpentByTheOneThatUsesIt) {
  eng::Animator& a = animate(fighter());
  run(1);
  EXPECT_EQ(a.currentStateName(), "Idle");

  a.setBool("Run", true);
  run(1);
  EXPECT_EQ(a.currentStateName(), "Run");
  a.setBool("Run", false);
  run(1);
  EXPECT_EQ(a.currentStateName(), "Idle");

  // The number 5 fails the second condition of the kick, so Hit is not spent however many frames
  // pass. It is still waiting when the number becomes 9, and one frame is then enough.
  a.setInteger("SelectedkickNumber", 5);
  a.setTrigger("Hit");
  run(3);
  EXPECT_EQ(a.currentStateName(), "Idle");
  EXPECT_TRUE(a.getBool("Hit"));  // no transition took it: still set

  a.setInteger("SelectedkickNumber", 9);
  run(1);
  EXPECT_EQ(a.currentStateName(), "Kick");
  EXPECT_FALSE(a.getBool("Hit"));
  // Kick lasts 0.5 s, which is 30 frames. After 29 more frames it still plays, and after 31 it has
  // passed its end and gone back to Idle.
  run(29);
  EXPECT_EQ(a.currentStateName(), "Kick");
  run(2);
  EXPECT_EQ(a.currentStateName(), "Idle");

  a.setTrigger("Hit");
  // The number is still 9 from above, so without this reset the next frame would start another
  // kick.
  a.resetTrigger("Hit");
  run(2);
  EXPECT_EQ(a.currentStateName(), "Idle");
}

// An exit time of a looping state opens once a round: a condition met before
// it waits for it, one met just after it waits for the next round.
TEST_F(AnimatorTest, AnExitTimeOpensOnceARoundForAConditionMetBeforeIt) {
  auto c = std::make_shared<eng::AnimatorController>("Waver");
  c->addBool("Wave");
  c->addState("Idle", still("Idle", 1.0f)).addState("Wave", still("Wave", 1.0f));
  // Exit time is a share of the clip's length, so 0.5 of one second opens at frame 30 of the first
  // round and at frame 90 counted through the second.
  c->addTransition("Idle", "Wave").exitTime(0.5f).when("Wave");
  c->addTransition("Wave", "Idle").whenFalse("Wave");
  eng::Animator& a = animate(c);
  run(6);
  a.setBool("Wave", true);
  run(22);  // 28 frames in
  EXPECT_EQ(a.currentStateName(), "Idle");
  run(4);
  EXPECT_EQ(a.currentStateName(), "Wave");

  a.setBool("Wave", false);
  run(42);  // back in Idle for 41 frames: past its exit time
  ASSERT_EQ(a.currentStateName(), "Idle");
  a.setBool("Wave", true);
  // The condition came at frame 41, when the clip stood at about 0.68 and this round's exit had
  // passed. 41 + 46 = 87 frames is still short of 90, so Idle must hold.
  run(46);
  EXPECT_EQ(a.currentStateName(), "Idle");
  run(4);  // 91 frames: half way through the second round
  EXPECT_EQ(a.currentStateName(), "Wave");
}

TEST_F(AnimatorTest, AClipMovesAndTurnsANamedChild) {
  auto clip = std::make_shared<eng::AnimationClip>("Kick", 1.0f);
  clip->addCurve("Hips/LegL", eng::AnimatedProperty::localPosition, {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}});
  clip->addCurve("Hips/LegL", eng::AnimatedProperty::localEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}});
  // An empty path means the rig itself. The first key is at 0.5 s, and before it the curve holds
  // that key's value, so the scale is still 1 after 30 frames. After 45 frames, at 0.75 s, it is
  // halfway from 1 to 2, hence 1.5.
  clip->addCurve("", eng::AnimatedProperty::localScale, {{0.5f, {1, 1, 1}}, {1.0f, {2, 2, 2}}});
  auto c = std::make_shared<eng::AnimatorController>("Rig");
  c->addState("Kick", clip);
  animate(c);

  run(1 + 29);  // the first frame starts the clip and plays one frame
  EXPECT_NEAR(leg().localPosition().y, 1.0f, 1e-3f);
  EXPECT_NEAR(leg().localEulerAngles().y, 45.0f, 0.05f);
  EXPECT_NEAR(rig.transform().localScale().x, 1.0f, 1e-3f);
  run(15);
  EXPECT_NEAR(rig.transform().localScale().x, 1.5f, 1e-3f);
  run(60);
  EXPECT_NEAR(leg().localPosition().y, 2.0f, 1e-4f);  // held at the end
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromTheHeldPoseIntoTheNextState) {
  auto up = std::make_shared<eng::AnimationClip>("Up", 1.0f, true);
  up->addCurve("Hips", eng::AnimatedProperty::localPosition, {{0.0f, {0, 4, 0}}});
  auto c = std::make_shared<eng::AnimatorController>("Rig");
  // Idle has no clip at all, so there is nothing to sample on that side of the fade. Hips blends
  // from where it already stands, at y 0.
  c->addTrigger("Jump").addState("Idle", nullptr).addState("Up", up);
  c->addTransition("Idle", "Up").when("Jump").duration(0.5f);
  eng::Animator& a = animate(c);
  run(1);
  a.setTrigger("Jump");
  // The first frame takes the trigger and begins the fade at weight 0. The next 15 cover 0.25 s of
  // the 0.5 s fade, so y is halfway from 0 to 4. Another 16 frames take it past the end.
  run(1 + 15);
  EXPECT_TRUE(a.isInTransition());
  EXPECT_NEAR(rig.find("Hips")->transform().localPosition().y, 2.0f, 1e-3f);
  run(16);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_NEAR(rig.find("Hips")->transform().localPosition().y, 4.0f, 1e-5f);
}

// A frame whose pose would equal the last one leaves the bones alone; the
// pose must still follow a blend that ends, or a state entered at the same
// clip time as the last.
TEST_F(AnimatorTest, AHeldPoseGivesWayToTheEndOfABlendAndToTheNextState) {
  auto hips = [](const char* name, std::vector<eng::Keyframe> keys) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 0.1f, false);
    clip->addCurve("Hips", eng::AnimatedProperty::localPosition, keys);
    return clip;
  };
  struct Case {
    const char* what;
    float speed;     // of both states: at 0 both stand at clip time 0
    float duration;  // of the fade between them
  };
  const Case cases[] = {
      {"a fade that ends after the clip has", 1.0f, 0.5f},
      {"a cut between states held at the same moment", 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = std::make_shared<eng::AnimatorController>("Rig");
    c->addTrigger("Go");
    // Low has a single key at y 1, and Up starts at y 0, so the two poses differ even when both
    // states stand at clip time 0.
    c->addState("Low", hips("Low", {{0.0f, {0, 1, 0}}}), k.speed);
    c->addState("Up", hips("Up", {{0.0f, {0, 0, 0}}, {0.1f, {0, 4, 0}}}), k.speed);
    c->addTransition("Low", "Up").when("Go").duration(k.duration);
    eng::GameObject& other = eng::activeScene().createObject("Other");
    other.createChild("Hips");
    auto& a = other.addComponent<eng::Animator>();
    a.controller = c;
    // Ten frames are about 0.17 s, longer than the 0.1 s clip, so at speed 1 Low is already held
    // at its end when the trigger comes.
    run(10);
    EXPECT_EQ(other.find("Hips")->transform().localPosition().y, 1.0f);
    a.setTrigger("Go");
    run(40);
    EXPECT_FALSE(a.isInTransition());
    // In the fade, Up reaches its last key after 0.1 s while the weight keeps growing until 0.5 s,
    // so a pose judged by clip time alone would stop short of 4. In the cut, clip time is 0 before
    // and after, and only the change of state tells that y must go from 1 to 0.
    EXPECT_EQ(other.find("Hips")->transform().localPosition().y, k.speed > 0.0f ? 4.0f : 0.0f);
    eng::destroy(other);
  }
}

// Two rigs play the same moves, one in the camera's view and one far to its
// side: the one out of sight still fires its events and changes state, and
// shows the very pose of the one in view, mid-blend, once it is seen again
// or the scene is read.
TEST_F(AnimatorTest, ARigOutOfSightPlaysOnAndShowsTheCurrentPoseWhenSeenOrRead) {
  eng::GameObject& eye = eng::activeScene().createObject("Camera");
  eye.setTag("MainCamera");
  eye.addComponent<eng::Camera>();
  auto walk = still("Walk", 1.0f);
  walk->addCurve("Hips", eng::AnimatedProperty::localPosition, {{0.0f, {0, 1, 0}}, {1.0f, {0, 2, 0}}});
  walk->addCurve("Hips/LegL", eng::AnimatedProperty::localEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}});
  // The event lies at frame 15, so it fires once within the 20 frames of walking that come before
  // the hit.
  walk->addEvent(0.25f, "OnPunch");
  auto kick = still("Kick", 0.5f, false);
  kick->addCurve("Hips", eng::AnimatedProperty::localPosition, {{0.0f, {0, 0, 1}}, {0.5f, {0, 0, 3}}});
  kick->addCurve("Hips/LegL", eng::AnimatedProperty::localEulerAngles, {{0.0f, {40, 0, 0}}});
  auto c = std::make_shared<eng::AnimatorController>("Rig");
  c->addTrigger("Hit").addState("Walk", walk).addState("Kick", kick);
  c->addTransition("Walk", "Kick").when("Hit").duration(0.2f);
  c->addTransition("Kick", "Walk").exitTime(1.0f).duration(0.1f);
  struct Rig {
    eng::GameObject* object;
    eng::Animator* animator;
    Hooks* hooks;
    glm::vec3 hips() const { return object->find("Hips")->transform().localPosition(); }
    glm::quat leg() const { return object->find("Hips/LegL")->transform().localRotation(); }
  };
  // Both rigs share the one controller, while state, clip time and triggers belong to each
  // animator. Fed the same triggers in the same frames, they must agree in everything but place.
  auto make = [&](glm::vec3 at) {
    eng::GameObject& o = eng::activeScene().createObject("Enemy");
    o.createChild("Hips").createChild("LegL");
    o.transform().setPosition(at);
    Hooks& h = o.addComponent<Hooks>();
    auto& a = o.addComponent<eng::Animator>();
    a.controller = c;
    a.reach = 1.0f;
    return Rig{&o, &a, &h};
  };
  // Two ways to make the hidden rig catch up: move it before the camera and play one frame, or
  // write a state dump with no frame played. The dump's text is thrown away, as only its effect on
  // the pose matters here.
  const std::function<void(Rig&)> shows[] = {
      [&](Rig& r) {
        r.object->transform().setPosition({0.0f, 0.0f, 12.0f});
        run(1);
      },
      [&](Rig&) { (void)eng::stateDump(engine); },
  };
  for (const auto& show : shows) {
    Rig seen = make({0.0f, 0.0f, 10.0f});
    Rig hidden = make({100.0f, 0.0f, 10.0f});
    run(20);
    seen.animator->setTrigger("Hit");
    hidden.animator->setTrigger("Hit");
    // The fade into Kick takes 0.2 s, or 12 frames, so after 5 frames, or 6 when show plays one
    // more, the blend is still under way. That makes the comparison cover both clips and the
    // weight between them.
    run(5);
    EXPECT_EQ(hidden.hooks->punches, 1);
    EXPECT_EQ(hidden.hooks->punches, seen.hooks->punches);
    EXPECT_EQ(hidden.animator->currentStateName(), "Kick");
    EXPECT_NE(hidden.hips(), seen.hips());  // not posed out there
    show(hidden);
    ASSERT_TRUE(seen.animator->isInTransition());
    EXPECT_EQ(hidden.animator->normalizedTime(), seen.animator->normalizedTime());
    // The floats are compared exactly. Catching up must give the pose for the present moment and
    // not a nearly equal one built from skipped frames.
    EXPECT_EQ(hidden.hips(), seen.hips());
    EXPECT_EQ(hidden.leg(), seen.leg());
    eng::destroy(*seen.object);
    eng::destroy(*hidden.object);
    // Destroyed objects go at the end of a frame, so this step clears both rigs before the next
    // pair is made.
    run(1);
  }
}

TEST_F(AnimatorTest, EventsCallTheirMethodOncePerPass) {
  auto loop = still("Walk", 1.0f);
  loop->addEvent(0.25f, "OnPunch").addEvent(0.0f, "StartCollider");
  auto once = still("Finish", 0.5f, false);
  once->addEvent(0.5f, "OnPunch");
  auto c = std::make_shared<eng::AnimatorController>("Rig");
  c->addTrigger("Finish").addState("Walk", loop).addState("Finish", once);
  c->addTransition("Walk", "Finish").when("Finish");
  eng::Animator& a = animate(c);

  run(1);
  EXPECT_EQ(hooks->starts, 1);  // on entering the state
  EXPECT_EQ(hooks->punches, 0);
  // 181 frames are just over 3 s. The event at 0.25 s has come at 0.25, 1.25 and 2.25, and the one
  // at 0 has come at 0, 1, 2 and 3.
  run(3 * 60);
  EXPECT_EQ(hooks->punches, 3);
  EXPECT_EQ(hooks->starts, 4);  // and each time the loop comes round

  a.setTrigger("Finish");
  // The event sits at the very end of a clip that does not loop. In 2 s it must fire once: neither
  // missed at the border nor fired again while the clip is held there.
  run(120);
  EXPECT_EQ(hooks->punches, 4);
}

TEST_F(AnimatorTest, ABrokenBindingNamesTheClipAndWhatIsMissing) {
  struct Case {
    const char* what;
    std::function<void(eng::AnimationClip&)> spoil;
    const char* mentions;
  };
  const Case cases[] = {
      {"missing child",
       [](eng::AnimationClip& c) {
         c.addCurve("Hips/LegR", eng::AnimatedProperty::localPosition, {{0.0f, {0, 0, 0}}});
       },
       "Hips/LegR"},
      {"missing method", [](eng::AnimationClip& c) { c.addEvent(0.1f, "OnKick"); }, "OnKick"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto clip = still("Broken", 1.0f);
    k.spoil(*clip);
    auto c = std::make_shared<eng::AnimatorController>("Rig");
    c->addState("Broken", clip);
    eng::GameObject& other = eng::activeScene().createObject("Other");
    other.createChild("Hips").createChild("LegL");
    other.addComponent<eng::Animator>().controller = c;
    // Setting the controller does not throw; the bindings are looked up when the animator first
    // plays, so the error comes out of step.
    try {
      engine.step(frame);
      // ADD_FAILURE lets the loop go on to the clean-up and the next case, where FAIL would leave
      // the test.
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("\"Broken\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(k.mentions), std::string::npos) << e.what();
    }
    eng::destroy(other);
  }
}

TEST_F(AnimatorTest, AnUnknownParameterNamesItselfAndTheController) {
  eng::Animator& a = animate(fighter());
  try {
    a.setBool("Runn", true);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"Runn\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("\"Fighter\""), std::string::npos) << e.what();
  }
  // The setters check the type as well as the name: Run exists but is a bool, and
  // SelectedkickNumber exists but is an int.
  EXPECT_THROW(a.setInteger("Run", 1), std::invalid_argument);
  EXPECT_THROW(a.setTrigger("SelectedkickNumber"), std::invalid_argument);
}

TEST_F(AnimatorTest, ItStandsStillWhileTheGameIsPaused) {
  auto clip = still("Walk", 1.0f);
  clip->addCurve("Hips", eng::AnimatedProperty::localPosition, {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}});
  clip->addEvent(0.5f, "OnPunch");
  auto c = std::make_shared<eng::AnimatorController>("Rig");
  c->addTrigger("Hit").addState("Walk", clip).addState("Kick", still("Kick", 1.0f));
  c->addTransition("Walk", "Kick").when("Hit");
  eng::Animator& a = animate(c);
  run(20);
  const float t = a.normalizedTime();
  const glm::vec3 pose = rig.find("Hips")->transform().localPosition();

  eng::time().setTimeScale(0.0f);
  a.setTrigger("Hit");
  // The clip stands at 20 frames and its event is at 30, so an animator that ignored the time
  // scale would punch during these 60 frames. The trigger set while paused is kept, and the first
  // frame of running time takes it.
  run(60);
  EXPECT_EQ(a.normalizedTime(), t);
  EXPECT_EQ(a.currentStateName(), "Walk");
  EXPECT_EQ(rig.find("Hips")->transform().localPosition(), pose);
  EXPECT_EQ(hooks->punches, 0);

  eng::time().setTimeScale(1.0f);
  run(1);
  EXPECT_EQ(a.currentStateName(), "Kick");
}

}  // namespace
