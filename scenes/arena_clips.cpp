/*
 * Builds the animator controllers for the player, the enemies and the menu fighter from poses
 * written in code. Each pose function starts from a copy of `guard` and changes only the joints it
 * names; `make` turns a timed list of such poses into one curve per joint. `addMove` and
 * `addOneShot` then give a clip its state, an any-state transition that enters it and, where
 * asked, a way back to "Idle". The order of registration matters: the death states go in before
 * the attacks. The player's and enemies' controllers are built on first request and shared, while
 * the menu fighter's is built on each call.
 */
#include "scenes/arena_clips.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_clip.h"
#include "scenes/arena_rig.h"

namespace clips {

namespace {

using eng::AnimatedProperty;
using eng::AnimatorConditionMode;

// Where every joint stands at one moment: the hips' place and the joints'
// Euler angles (negative x swings a limb forward, positive x bends a knee).
struct Pose {
  // The hips' height is absolute, as `make` writes it straight into the local position. A drop is
  // taken off this 0.95: `crouched` drops 0.42 and ends at 0.53, `lying` drops 0.78 and ends at
  // 0.17.
  glm::vec3 hips{0.0f, 0.95f, 0.0f};
  glm::vec3 hipsRot{0.0f};
  glm::vec3 torso{0.0f};
  glm::vec3 head{0.0f};
  // The defaults from here down are the fighting guard itself, arms raised and forearms folded. A
  // pose function that leaves a joint alone keeps these angles, so a change here shows in many
  // clips at once.
  glm::vec3 armL{-40.0f, -10.0f, 0.0f};
  glm::vec3 armR{-40.0f, 10.0f, 0.0f};
  glm::vec3 foreL{-100.0f, 0.0f, 0.0f};
  glm::vec3 foreR{-100.0f, 0.0f, 0.0f};
  // The stance is staggered: the left leg swings 12 degrees forward, the right 6 degrees back, and
  // both knees are slightly bent.
  glm::vec3 legL{-12.0f, 0.0f, 0.0f};
  glm::vec3 legR{6.0f, 0.0f, 0.0f};
  glm::vec3 shinL{14.0f, 0.0f, 0.0f};
  glm::vec3 shinR{10.0f, 0.0f, 0.0f};
};

// `time` counts from the clip's start. The key lists here begin at 0 and end at the clip's length,
// so the pose is defined from end to end.
struct Key {
  float time;
  Pose pose;
};

// `function` only borrows its text: a literal, or a string of the caller's that has to stay alive
// until `make` has handed it to the clip.
struct Event {
  float time;
  const char* function;
};

// The base of the other poses and the first and last key of most clips, so that moves begin and
// end where "Idle" does and the short blends have little to hide.
const Pose guard{};

// Takes the pose by value, so it can be stacked on any other pose without changing it:
// `lunge(punchLeft(), 0.1f)` adds to the 0.38 already there and puts the hips at z 0.48. Positive
// `drop` lowers the hips and negative raises them.
Pose lunge(Pose p, float forward, float drop = 0.0f) {
  p.hips.z += forward;
  p.hips.y -= drop;
  return p;
}

// The torso's turn and the forward hips carry the blow, while the arm is nearly straight: the
// forearm opens from -100 to -4 degrees. The left arm stays in guard.
Pose punchRight() {
  Pose p = lunge(guard, 0.4f);
  p.torso = {0.0f, 20.0f, 0.0f};
  p.armR = {-88.0f, 0.0f, 0.0f};
  p.foreR = {-4.0f, 0.0f, 0.0f};
  p.legL = {-28.0f, 0.0f, 0.0f};
  p.shinL = {22.0f, 0.0f, 0.0f};
  p.legR = {18.0f, 0.0f, 0.0f};
  return p;
}

Pose punchLeft() {
  Pose p = lunge(guard, 0.38f);
  p.torso = {0.0f, -20.0f, 0.0f};
  p.armL = {-88.0f, 0.0f, 0.0f};
  p.foreL = {-4.0f, 0.0f, 0.0f};
  p.legL = {-28.0f, 0.0f, 0.0f};
  p.shinL = {22.0f, 0.0f, 0.0f};
  p.legR = {18.0f, 0.0f, 0.0f};
  return p;
}

// The negative drop lifts the hips, from 0.95 to 1.0, so the body rises with the fist.
Pose uppercut() {
  Pose p = lunge(guard, 0.3f, -0.05f);
  p.torso = {-10.0f, 15.0f, 0.0f};
  p.armR = {-120.0f, 0.0f, 0.0f};
  p.foreR = {-40.0f, 0.0f, 0.0f};
  return p;
}

// The counter-move before an enemy's right-hand blow: hips back, torso turned the opposite way to
// `punchRight`, and the forearm folded further than in guard.
Pose windUp() {
  Pose p = lunge(guard, -0.05f);
  p.torso = {0.0f, -12.0f, 0.0f};
  p.armR = {-25.0f, 10.0f, 0.0f};
  p.foreR = {-125.0f, 0.0f, 0.0f};
  return p;
}

// The knee comes up with the shin folded under it. Played before `kickRight`, it makes the leg
// snap out from the knee instead of swinging up straight.
Pose chamberRight() {
  Pose p = guard;
  p.legR = {-70.0f, 0.0f, 0.0f};
  p.shinR = {95.0f, 0.0f, 0.0f};
  p.legL = {0.0f, 0.0f, 0.0f};
  p.shinL = {10.0f, 0.0f, 0.0f};
  return p;
}

// `lean` tips the hips backward, and the standing left leg gets the same angle with the opposite
// sign, so the two cancel and the leg stays upright: with a lean of 10 the hips turn -10 and the
// leg +10. `lift` is measured from the hips, so the lean adds to the kick's height.
Pose kickRight(float lift, float lean) {
  Pose p = lunge(guard, 0.32f);
  p.hipsRot = {-lean, 0.0f, 0.0f};
  p.legR = {-lift, 0.0f, 0.0f};
  p.shinR = {2.0f, 0.0f, 0.0f};
  p.legL = {lean, 0.0f, 0.0f};
  p.shinL = {8.0f, 0.0f, 0.0f};
  return p;
}

Pose chamberLeft() {
  Pose p = guard;
  p.legL = {-80.0f, 0.0f, 0.0f};
  p.shinL = {100.0f, 0.0f, 0.0f};
  p.legR = {8.0f, 0.0f, 0.0f};
  return p;
}

Pose pushKickLeft() {
  Pose p = lunge(guard, 0.45f);
  p.hipsRot = {-12.0f, 0.0f, 0.0f};
  p.legL = {-90.0f, 0.0f, 0.0f};
  p.shinL = {0.0f, 0.0f, 0.0f};
  p.legR = {12.0f, 0.0f, 0.0f};
  return p;
}

// The drop and the leg angles belong together: the hips sink 0.42 while both knees fold past 100
// degrees. Changing one without the other lifts the feet off the floor or pushes them through it.
Pose crouched() {
  Pose p = lunge(guard, -0.05f, 0.42f);
  p.legL = {-75.0f, 0.0f, 0.0f};
  p.shinL = {115.0f, 0.0f, 0.0f};
  p.legR = {-60.0f, 0.0f, 0.0f};
  p.shinR = {110.0f, 0.0f, 0.0f};
  p.torso = {25.0f, 0.0f, 0.0f};
  p.armL = {-150.0f, -25.0f, 0.0f};
  p.armR = {-150.0f, 25.0f, 0.0f};
  p.foreL = {-70.0f, 0.0f, 0.0f};
  p.foreR = {-70.0f, 0.0f, 0.0f};
  return p;
}

// The sign of `bend` picks the kind of hit. Negative throws the torso back and the head with it,
// to -20; zero or positive folds the body forward and tips the head to 15. `back` is how far the
// hips are pushed away, so it is given as a positive number.
Pose flinch(float back, float bend) {
  Pose p = lunge(guard, -back);
  p.torso = {bend, 0.0f, 0.0f};
  p.head = {bend < 0.0f ? -20.0f : 15.0f, 0.0f, 0.0f};
  p.armL = {-20.0f, -25.0f, 0.0f};
  p.armR = {-20.0f, 25.0f, 0.0f};
  p.foreL = {-60.0f, 0.0f, 0.0f};
  p.foreR = {-60.0f, 0.0f, 0.0f};
  return p;
}

// The hips' pitch lays the whole body down: about -90 puts it on its back, about +90 on its face.
// `slide` moves the hips along z, negative being backward.
Pose lying(float pitch, float yaw, float slide) {
  Pose p = lunge(guard, slide, 0.78f);
  p.hipsRot = {pitch, yaw, 0.0f};
  p.armL = {-10.0f, 0.0f, 70.0f};
  p.armR = {-10.0f, 0.0f, -70.0f};
  p.foreL = {-10.0f, 0.0f, 0.0f};
  p.foreR = {-10.0f, 0.0f, 0.0f};
  p.legL = {-10.0f, 0.0f, 8.0f};
  p.legR = {-5.0f, 0.0f, -8.0f};
  p.shinL = {5.0f, 0.0f, 0.0f};
  p.shinR = {5.0f, 0.0f, 0.0f};
  return p;
}

Pose armsUp() {
  Pose p = guard;
  p.armL = {-170.0f, -15.0f, 0.0f};
  p.armR = {-170.0f, 15.0f, 0.0f};
  p.foreL = {-20.0f, 0.0f, 0.0f};
  p.foreR = {-20.0f, 0.0f, 0.0f};
  p.legL = {-6.0f, 0.0f, 0.0f};
  p.legR = {-6.0f, 0.0f, 0.0f};
  return p;
}

// One pose serves both halves of the stride by the sign of `swing`, and each arm moves against the
// leg of its own side. With 35 the left leg is at -35, forward, while the left arm eases from -40
// to -19 and the right reaches to -61. Positive `bob` lowers the hips.
Pose stride(float swing, float bob) {
  Pose p = lunge(guard, 0.0f, bob);
  p.legL = {-swing, 0.0f, 0.0f};
  p.legR = {swing, 0.0f, 0.0f};
  p.shinL = {swing > 0.0f ? 20.0f : 50.0f, 0.0f, 0.0f};
  p.shinR = {swing > 0.0f ? 50.0f : 20.0f, 0.0f, 0.0f};
  p.armL = {-40.0f + swing * 0.6f, -10.0f, 0.0f};
  p.armR = {-40.0f - swing * 0.6f, 10.0f, 0.0f};
  return p;
}

// Both ends of one downward blow: raised, the arm is at -175 with the torso leaning back; struck,
// it is at -85 with the torso folded forward and the hips 0.42 ahead.
Pose overhead(bool raised) {
  Pose p = raised ? lunge(guard, -0.05f) : lunge(guard, 0.42f);
  p.armR = raised ? glm::vec3{-175.0f, 0.0f, 0.0f} : glm::vec3{-85.0f, 0.0f, 0.0f};
  p.foreR = raised ? glm::vec3{-40.0f, 0.0f, 0.0f} : glm::vec3{-5.0f, 0.0f, 0.0f};
  p.torso = raised ? glm::vec3{-12.0f, 10.0f, 0.0f} : glm::vec3{18.0f, 18.0f, 0.0f};
  return p;
}

// The swing comes mostly from the torso, which turns 80 degrees in all, from -45 to 35, while the
// forearm keeps the same angle in both poses.
Pose sideSwing(bool back) {
  Pose p = back ? lunge(guard, 0.0f) : lunge(guard, 0.4f);
  p.torso = {0.0f, back ? -45.0f : 35.0f, 0.0f};
  p.armR = back ? glm::vec3{-60.0f, -50.0f, 0.0f} : glm::vec3{-88.0f, 10.0f, 0.0f};
  p.foreR = {-10.0f, 0.0f, 0.0f};
  return p;
}

// `angle` turns the whole body through the hips, and `rise` is handed to `lunge` as a negative
// drop: 0.75 puts the hips at 1.7, which gives the body room to turn over. Tucked, the knees fold
// in; otherwise the right leg is held out straight.
Pose flip(float angle, float rise, bool tucked) {
  Pose p = lunge(guard, 0.3f, -rise);
  p.hipsRot = {angle, 0.0f, 0.0f};
  p.legR = {-90.0f, 0.0f, 0.0f};
  p.shinR = {tucked ? 60.0f : 0.0f, 0.0f, 0.0f};
  p.legL = {tucked ? -100.0f : -55.0f, 0.0f, 0.0f};
  p.shinL = {tucked ? 110.0f : 20.0f, 0.0f, 0.0f};
  p.armL = {-20.0f, 0.0f, 40.0f};
  p.armR = {-20.0f, 0.0f, -40.0f};
  return p;
}

// Curves for every joint from the key poses, so no clip inherits a limb
// left astray by the one before.
std::shared_ptr<const eng::AnimationClip> make(const std::string& prefix, std::string name, float length, bool loop,
                                               const std::vector<Key>& keys, const std::vector<Event>& events = {}) {
  // Each pose field needs its own `track` call below. A field added to `Pose` without one would be
  // set by the pose functions and never reach the clip.
  auto clip = std::make_shared<eng::AnimationClip>(std::move(name), length, loop);
  // The pointer to member lets one lambda pull the same joint out of key after key. `prefix` goes
  // before the joint's name, so it must end in "/" when it names a parent object.
  auto track = [&](const char* joint, AnimatedProperty property, glm::vec3 Pose::*field) {
    std::vector<eng::Keyframe> frames;
    for (const Key& k : keys) frames.push_back({k.time, k.pose.*field});
    clip->addCurve(prefix + joint, property, frames);
  };
  track(rig::hips, AnimatedProperty::localPosition, &Pose::hips);
  track(rig::hips, AnimatedProperty::localEulerAngles, &Pose::hipsRot);
  track(rig::torso, AnimatedProperty::localEulerAngles, &Pose::torso);
  track(rig::head, AnimatedProperty::localEulerAngles, &Pose::head);
  track(rig::armL, AnimatedProperty::localEulerAngles, &Pose::armL);
  track(rig::armR, AnimatedProperty::localEulerAngles, &Pose::armR);
  track(rig::foreArmL, AnimatedProperty::localEulerAngles, &Pose::foreL);
  track(rig::foreArmR, AnimatedProperty::localEulerAngles, &Pose::foreR);
  track(rig::legL, AnimatedProperty::localEulerAngles, &Pose::legL);
  track(rig::legR, AnimatedProperty::localEulerAngles, &Pose::legR);
  track(rig::shinL, AnimatedProperty::localEulerAngles, &Pose::shinL);
  track(rig::shinR, AnimatedProperty::localEulerAngles, &Pose::shinR);
  for (const Event& e : events) clip->addEvent(e.time, e.function);
  return clip;
}

// The first and last keys are the same pose, so the loop closes without a jump. Between them the
// hips sink by 0.03 and come back.
std::shared_ptr<const eng::AnimationClip> idle(const std::string& prefix) {
  return make(prefix, "Idle", 1.2f, true, {{0.0f, guard}, {0.6f, lunge(guard, 0.0f, 0.03f)}, {1.2f, guard}});
}

// One state per move number, entered from anywhere on "Hit".
void addMove(eng::AnimatorController& c, const char* state, std::shared_ptr<const eng::AnimationClip> clip,
             int number) {
  // The state must carry the same name here and in both transitions below.
  c.addState(state, std::move(clip));
  // Both conditions have to hold, so the caller sets "SelectedkickNumber" before it fires "Hit";
  // otherwise the number left from the last move would choose the state.
  c.addAnyStateTransition(state)
      .when("Hit")
      .whenInt("SelectedkickNumber", AnimatorConditionMode::equals, number)
      .duration(0.06f);
  c.addTransition(state, "Idle").exitTime(1.0f).duration(0.1f);
}

// `numberParameter` may be null, and the trigger alone then enters the state. With `returns` false
// no way back to "Idle" is added, which is how deaths and the win pose stay on screen.
void addOneShot(eng::AnimatorController& c, const char* state, std::shared_ptr<const eng::AnimationClip> clip,
                const char* trigger, const char* numberParameter, int number, bool returns) {
  c.addState(state, std::move(clip));
  auto t = c.addAnyStateTransition(state).when(trigger).duration(0.05f);
  if (numberParameter) t.whenInt(numberParameter, AnimatorConditionMode::equals, number);
  if (returns) c.addTransition(state, "Idle").exitTime(1.0f).duration(0.1f);
}

// The numbers passed last are what "SelectedkickNumber" must hold for each move. They are not
// consecutive, and a number that is not listed here enters no move at all.
void playerMoves(eng::AnimatorController& c, const std::string& p) {
  // Two keys of the same pose, at 0.16 and 0.3, hold the fist out for 0.14 so that the blow can be
  // read. "OnPunch" sits on the first of them; if the key moves, the event has to move with it.
  addMove(c, "HandSpecialMiddle",
          make(p, "HandSpecialMiddle", 0.5f, false,
               {{0.0f, guard}, {0.16f, punchRight()}, {0.3f, punchRight()}, {0.5f, guard}}, {{0.16f, "OnPunch"}}),
          5);
  // Three blows in one clip, each with an "OnPunch" at its own key: 0.15, 0.45 and 0.8. The guard
  // keys between them draw the fist back, so each blow starts afresh.
  addMove(c, "FinishMoveHands",
          make(p, "FinishMoveHands", 1.0f, false,
               {{0.0f, guard},
                {0.15f, punchRight()},
                {0.3f, guard},
                {0.45f, punchLeft()},
                {0.6f, guard},
                {0.8f, uppercut()},
                {1.0f, guard}},
               {{0.15f, "OnPunch"}, {0.45f, "OnPunch"}, {0.8f, "OnPunch"}}),
          8);
  addMove(c, "LegMiddle3",
          make(p, "LegMiddle3", 0.5f, false,
               {{0.0f, guard}, {0.1f, chamberRight()}, {0.2f, kickRight(88.0f, 10.0f)}, {0.32f, kickRight(88.0f, 10.0f)},
                {0.5f, guard}}),
          9);
  // The same chamber and kick as "LegMiddle3", but higher: the lift grows from 88 to 105 degrees
  // and the lean from 10 to 15.
  addMove(c, "SpecialLegUp",
          make(p, "SpecialLegUp", 0.55f, false,
               {{0.0f, guard}, {0.12f, chamberRight()}, {0.24f, kickRight(105.0f, 15.0f)},
                {0.36f, kickRight(105.0f, 15.0f)}, {0.55f, guard}}),
          10);
  addMove(c, "ToCenterPoint",
          make(p, "ToCenterPoint", 1.0f, false,
               {{0.0f, guard}, {0.25f, chamberLeft()}, {0.4f, pushKickLeft()}, {0.6f, pushKickLeft()}, {1.0f, guard}}),
          16);
  // The flip takes the body out of reach while it turns over.
  addMove(c, "BackFlipHit",
          make(p, "BackFlipHit", 1.0f, false,
               {{0.0f, guard},
                {0.1f, lunge(guard, 0.0f, 0.2f)},
                {0.22f, flip(0.0f, 0.25f, false)},
                {0.34f, flip(-90.0f, 0.6f, true)},
                {0.46f, flip(-180.0f, 0.75f, true)},
                {0.58f, flip(-270.0f, 0.5f, true)},
                {0.7f, flip(-360.0f, 0.05f, false)},
                {1.0f, guard}},
               {{0.3f, "StopCollider"}, {0.75f, "StartCollider"}}),
          17);
}

void playerReactions(eng::AnimatorController& c, const std::string& p) {
  // The guard covers the fighter from the first frame of the crouch to its last.
  addOneShot(c, "Crouch",
             make(p, "Crouch", 0.6f, false, {{0.0f, guard}, {0.1f, crouched()}, {0.45f, crouched()}, {0.6f, guard}},
                  {{0.0f, "OnColliderOff"}, {0.58f, "OnColliderOn"}}),
             "Crouch", nullptr, 0, true);
  addOneShot(c, "React", make(p, "React", 0.4f, false, {{0.0f, guard}, {0.1f, flinch(0.12f, -22.0f)}, {0.4f, guard}}),
             "React", nullptr, 0, true);
  addOneShot(c, "Intro",
             make(p, "Intro", 2.0f, false,
                  {{0.0f, guard}, {0.5f, armsUp()}, {1.0f, guard}, {1.3f, punchRight()}, {1.6f, guard},
                   {1.8f, punchLeft()}, {2.0f, guard}}),
             "ShowIntro", nullptr, 0, true);
  // This clip loops and its state has no way back, so the fighter keeps bouncing with raised arms,
  // the hips going from 0.95 to 1.03 and down again.
  addOneShot(c, "LevelComplete",
             make(p, "LevelComplete", 1.0f, true, {{0.0f, armsUp()}, {0.5f, lunge(armsUp(), 0.0f, -0.08f)}, {1.0f, armsUp()}}),
             "OnLevelComplete", nullptr, 0, false);
}

std::shared_ptr<eng::AnimatorController> buildPlayer() {
  const std::string p = "Model/";
  auto c = std::make_shared<eng::AnimatorController>("Fighter");
  c->addInt("SelectedkickNumber").addTrigger("Hit").addTrigger("Crouch").addTrigger("React").addTrigger("Dead");
  c->addTrigger("ShowIntro").addTrigger("OnLevelComplete");
  c->addState("Idle", idle(p));
  // The death ends on a lying pose and does not loop. Its last two keys differ by only 2 degrees
  // and 0.05 of slide, so the body settles instead of stopping dead.
  c->addState("Dead", make(p, "Dead", 1.2f, false,
                           {{0.0f, guard}, {0.3f, flinch(0.2f, -30.0f)}, {0.8f, lying(-88.0f, 0.0f, -0.6f)},
                            {1.2f, lying(-90.0f, 0.0f, -0.65f)}}));
  // The transition is registered before those of the moves and reactions, as deaths are for the
  // enemies. Barring the step to itself keeps a second "Dead" from starting the fall over.
  c->addAnyStateTransition("Dead").when("Dead").duration(0.05f).canTransitionToSelf(false);
  playerMoves(*c, p);
  playerReactions(*c, p);
  c->validate();
  return c;
}

void enemyAttacks(eng::AnimatorController& c) {
  const std::string p;
  // A row's place in this list is its attack number, used both for the state's name and for
  // "SelectedkickNumber". Insert a row in the middle and the later attacks are renumbered. Each
  // row opens with a slower wind-up, which is the player's warning.
  const std::vector<std::vector<Key>> attacks{
      {{0.0f, guard}, {0.3f, windUp()}, {0.42f, punchRight()}, {0.55f, punchRight()}, {0.8f, guard}},
      {{0.0f, guard}, {0.28f, lunge(guard, -0.05f)}, {0.4f, punchLeft()}, {0.55f, punchLeft()}, {0.8f, guard}},
      {{0.0f, guard}, {0.3f, windUp()}, {0.45f, uppercut()}, {0.58f, punchRight()}, {0.85f, guard}},
      {{0.0f, guard}, {0.3f, lunge(guard, -0.08f)}, {0.45f, lunge(punchLeft(), 0.1f)}, {0.52f, punchRight()},
       {0.65f, punchRight()}, {0.95f, guard}},
      {{0.0f, guard}, {0.35f, overhead(true)}, {0.5f, overhead(false)}, {0.62f, overhead(false)}, {0.95f, guard}},
      {{0.0f, guard}, {0.35f, sideSwing(true)}, {0.5f, sideSwing(false)}, {0.62f, sideSwing(false)}, {0.95f, guard}},
      {{0.0f, guard}, {0.3f, windUp()}, {0.45f, lunge(punchRight(), 0.12f)}, {0.6f, punchRight()}, {0.9f, guard}},
  };
  for (int n = 0; n < static_cast<int>(attacks.size()); ++n) {
    const std::string state = "Attack" + std::to_string(n);
    // The clip is as long as its last key says, 0.8 for the first row, so a row must have at least
    // one key and keep them in order of time.
    const float length = attacks[static_cast<std::size_t>(n)].back().time;
    addMove(c, state.c_str(), make(p, state, length, false, attacks[static_cast<std::size_t>(n)]), n);
  }
}

// Reactions and deaths share one trigger each, and the number parameter picks the clip. It has to
// be set before the trigger is fired, and to a number listed here.
void enemyFalls(eng::AnimatorController& c) {
  const std::string p;
  addOneShot(c, "React7", make(p, "React7", 0.4f, false, {{0.0f, guard}, {0.1f, flinch(0.1f, -25.0f)}, {0.4f, guard}}),
             "React", "SelectedReactNumber", 7, true);
  addOneShot(c, "React9", make(p, "React9", 0.5f, false, {{0.0f, guard}, {0.12f, flinch(0.15f, 35.0f)}, {0.5f, guard}}),
             "React", "SelectedReactNumber", 9, true);
  addOneShot(c, "React10",
             make(p, "React10", 0.6f, false, {{0.0f, guard}, {0.15f, flinch(0.35f, -30.0f)}, {0.6f, guard}}), "React",
             "SelectedReactNumber", 10, true);
  addOneShot(c, "Dead0",
             make(p, "Dead0", 1.2f, false,
                  {{0.0f, guard}, {0.3f, flinch(0.25f, -30.0f)}, {0.8f, lying(-88.0f, 0.0f, -0.7f)},
                   {1.2f, lying(-90.0f, 0.0f, -0.75f)}}),
             "Dead", "SelectedDeadNumber", 0, false);
  // The body is knocked upward first, the hips at 1.25, then turns half round through a yaw of 90
  // to 180 while it falls, and slides on to z -1.3.
  addOneShot(c, "Dead1",
             make(p, "Dead1", 1.4f, false,
                  {{0.0f, guard}, {0.25f, lunge(guard, -0.2f, -0.3f)}, {0.5f, lying(-45.0f, 90.0f, -0.8f)},
                   {0.8f, lying(-90.0f, 180.0f, -1.2f)}, {1.4f, lying(-90.0f, 180.0f, -1.3f)}}),
             "Dead", "SelectedDeadNumber", 1, false);
  // The one fall onto the face: the pitch is positive, up to 88, and the slide runs forward
  // instead of back.
  addOneShot(c, "Dead2",
             make(p, "Dead2", 1.4f, false,
                  {{0.0f, guard}, {0.3f, flinch(0.1f, 40.0f)}, {0.8f, lying(60.0f, 0.0f, 0.2f)},
                   {1.4f, lying(88.0f, 0.0f, 0.3f)}}),
             "Dead", "SelectedDeadNumber", 2, false);
}

std::shared_ptr<eng::AnimatorController> buildEnemy() {
  const std::string p;
  auto c = std::make_shared<eng::AnimatorController>("Enemy");
  c->addBool("Run").addBool("BackRun").addInt("SelectedkickNumber").addInt("SelectedReactNumber");
  c->addInt("SelectedDeadNumber").addTrigger("Hit").addTrigger("React").addTrigger("Dead");
  c->addState("Idle", idle(p));
  // Deaths come first so a body already falling never swings again.
  enemyFalls(*c);
  // First and last key match, so the stride loops cleanly. Half way through, the swing changes
  // sign and the other leg leads.
  c->addState("Run", make(p, "Run", 0.6f, true,
                          {{0.0f, stride(35.0f, 0.0f)}, {0.15f, stride(0.0f, 0.06f)}, {0.3f, stride(-35.0f, 0.0f)},
                           {0.45f, stride(0.0f, 0.06f)}, {0.6f, stride(35.0f, 0.0f)}}));
  c->addState("BackRun", make(p, "BackRun", 0.7f, true,
                              {{0.0f, stride(-22.0f, 0.0f)}, {0.175f, stride(0.0f, 0.04f)}, {0.35f, stride(22.0f, 0.0f)},
                               {0.525f, stride(0.0f, 0.04f)}, {0.7f, stride(-22.0f, 0.0f)}}));
  // Both runs are reached from "Idle" alone and return to it when their flag is cleared. A change
  // from "Run" to "BackRun" therefore passes through "Idle".
  c->addTransition("Idle", "Run").when("Run").duration(0.1f);
  c->addTransition("Idle", "BackRun").when("BackRun").duration(0.1f);
  c->addTransition("Run", "Idle").whenFalse("Run").duration(0.1f);
  c->addTransition("BackRun", "Idle").whenFalse("BackRun").duration(0.1f);
  enemyAttacks(*c);
  c->validate();
  return c;
}

// The menu stage's fighter: a jump onto its stand, the flip kick that knocks
// the opponent down, and the two stances of the menu pages.
std::shared_ptr<eng::AnimatorController> buildMenuFighter(const std::vector<std::string>& landing,
                                                          const std::vector<std::string>& strike) {
  const std::string p = "Model/";
  auto c = std::make_shared<eng::AnimatorController>("MenuFighter");
  c->addTrigger("Jump").addTrigger("Hit").addBool("Idle").addBool("GoStandIdle");
  c->addState("Idle", idle(p));
  // The events keep pointers into the strings of `landing` and `strike`. Those belong to the
  // caller and outlive this function, so the pointers hold while the clips are made.
  std::vector<Event> jumpEvents, strikeEvents;
  for (const std::string& f : landing) jumpEvents.push_back({0.3f, f.c_str()});
  // 0.46 is the key at which the flip is half turned, at -180 degrees. All the strike events share
  // that moment, so retiming the kick below means changing it here too.
  for (const std::string& f : strike) strikeEvents.push_back({0.46f, f.c_str()});
  c->addState("Jump", make(p, "Jump", 0.9f, false,
                           {{0.0f, guard}, {0.2f, lunge(guard, 0.0f, 0.25f)}, {0.45f, flip(0.0f, 0.6f, true)},
                            {0.7f, lunge(guard, 0.0f, 0.2f)}, {0.9f, guard}},
                           jumpEvents));
  // The poses and times are those of the player's "BackFlipHit", but the events are the caller's.
  c->addState("FlipHit", make(p, "FlipHit", 1.0f, false,
                              {{0.0f, guard}, {0.1f, lunge(guard, 0.0f, 0.2f)}, {0.22f, flip(0.0f, 0.25f, false)},
                               {0.34f, flip(-90.0f, 0.6f, true)}, {0.46f, flip(-180.0f, 0.75f, true)},
                               {0.58f, flip(-270.0f, 0.5f, true)}, {0.7f, flip(-360.0f, 0.05f, false)},
                               {1.0f, guard}},
                              strikeEvents));
  c->addState("StandIdle", make(p, "StandIdle", 2.0f, true,
                                {{0.0f, armsUp()}, {1.0f, lunge(armsUp(), 0.0f, 0.04f)}, {2.0f, armsUp()}}));
  c->addAnyStateTransition("Jump").when("Jump").duration(0.05f);
  c->addAnyStateTransition("FlipHit").when("Hit").duration(0.05f);
  c->addTransition("Jump", "Idle").exitTime(1.0f).duration(0.1f);
  c->addTransition("FlipHit", "Idle").exitTime(1.0f).duration(0.1f);
  // "GoStandIdle" is a flag and not a trigger: the stance holds while it is set and goes back to
  // "Idle" once it is cleared.
  c->addTransition("Idle", "StandIdle").when("GoStandIdle").duration(0.2f);
  c->addTransition("StandIdle", "Idle").whenFalse("GoStandIdle").duration(0.2f);
  c->validate();
  return c;
}

}  // namespace

// The event names are built into the clips, so the result depends on the arguments and is not kept
// between calls. A caller that wants to share it keeps the pointer.
std::shared_ptr<const eng::AnimatorController> menuFighterController(const std::vector<std::string>& landing,
                                                                     const std::vector<std::string>& strike) {
  return buildMenuFighter(landing, strike);
}

// The static local is built on the first call, and the language makes that happen once even if
// several threads ask together. Callers get the same const controller.
std::shared_ptr<const eng::AnimatorController> playerController() {
  static const std::shared_ptr<const eng::AnimatorController> c = buildPlayer();
  return c;
}

std::shared_ptr<const eng::AnimatorController> enemyController() {
  static const std::shared_ptr<const eng::AnimatorController> c = buildEnemy();
  return c;
}

}  // namespace clips
