/*
 * Plays an animator controller on a rig: starting binds clips, events and transitions to flat
 * index tables, and each frame then works only on those. A frame moves the clip clock, fires the
 * events it passed, steps a running fade or looks for an open transition, and finally poses the
 * bones or marks the pose as pending. Setters and the frame loop meet in the parameter values and
 * in `settled_`, which a real change clears so that transitions are looked at again. Entering a
 * state raises `entries_`, which is how code that has just called an event handler notices that
 * the state was replaced under it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/look/camera.h"
#include "engine/math/portable_math.h"

namespace eng {

namespace {

glm::vec4 packed(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// The glm constructor used here takes w first while the vector stores it last, so the two helpers
// must change together or held rotations come back scrambled.
glm::quat unpacked(glm::vec4 v) { return glm::quat(v.w, v.x, v.y, v.z); }

// Whether playback from `from` to `to` (normalised) allows a transition with
// exit time `exit`: a clip that ends holds from then on, a looping one opens
// the moment it passes that point of a round.
bool exitReached(float exit, double from, double to, bool loop) {
  if (to < exit) return false;
  if (!loop) return true;
  // Counts rounds measured from the exit point. With exit 0.75, a frame from 1.70 to 1.80 goes
  // from floor(0.95) = 0 to floor(1.05) = 1 and opens; a frame from 1.80 to 1.90 stays at 1 and
  // does not.
  return from < exit || std::floor(to - exit) > std::floor(from - exit);
}

// The next normalised time, after `to`, at which exitReached can turn true:
// a clip that has ended stays open, so only its conditions can open it.
double nextExit(float exit, double to, bool loop) {
  if (to < exit) return exit;
  if (!loop) return std::numeric_limits<double>::infinity();
  // With exit 0.75 and a looping clip at 1.80 this gives 0.75 + 1 + 1 = 2.75, the same point one
  // round later.
  return exit + std::floor(to - exit) + 1.0;
}

// Kept clear of the exact moment, so rounding never skips a frame that opens.
constexpr double kExitMargin = 1e-6;

}  // namespace

// Bindings, clock and state are left at their defaults, because the bound targets and receivers
// belong to the other object. `valuesFor_` has to travel with `values_`: without it the copied
// values would count as another controller's and be replaced by defaults.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller(other.controller),
      reach(other.reach),
      values_(other.values_),
      valuesFor_(other.valuesFor_) {}

// ---- parameters ----

int Animator::parameter(std::string_view name, AnimatorParameterType type, bool triggerAlso) const {
  // Resolves a name to the index shared by the controller's parameter list and `values_`. Having
  // no controller is a std::logic_error, unlike a wrong name or type. `triggerAlso` widens the
  // check for getBool alone, so setBool still refuses a trigger.
  const AnimatorController* c = active();
  if (!c)
    throw std::logic_error("animator on " + gameObject().path() + " has no controller (parameter \"" +
                           std::string(name) + "\")");
  const int i = c->parameterIndex(name);
  if (i < 0)
    throw std::invalid_argument("animator controller \"" + c->name() + "\" has no " + parameterTypeName(type) +
                                " parameter \"" + std::string(name) + "\"");
  const AnimatorParameterType actual = c->parameters()[i].type;
  if (actual != type && !(triggerAlso && actual == AnimatorParameterType::trigger))
    throw std::invalid_argument("parameter \"" + std::string(name) + "\" of animator controller \"" + c->name() +
                                "\" is a " + parameterTypeName(actual) + ", not a " + parameterTypeName(type));
  return i;
}

Animator::Value Animator::initialValue(const AnimatorParameter& p) {
  // A bool's default is kept as a float, 1 or 0, so the flag is read back as "not zero".
  return Value{p.defaultValue, p.defaultInt, p.defaultValue != 0.0f};
}

// Before anything has been written for the active controller the answer comes from its defaults,
// which lets a const getter work without filling `values_`.
Animator::Value Animator::read(int index) const {
  const AnimatorController* c = active();
  if (valuesFor_ == c) return values_[index];
  return initialValue(c->parameters()[index]);
}

// Fills the whole table from the defaults on the first write for a controller, so a value set
// before the start survives binding as long as the controller stays the same. Values kept for a
// different controller are dropped, since their indices mean nothing in the new one.
Animator::Value& Animator::writable(int index) {
  const AnimatorController* c = active();
  if (valuesFor_ != c) {
    values_.clear();
    for (const AnimatorParameter& p : c->parameters()) values_.push_back(initialValue(p));
    valuesFor_ = c;
    settled_ = false;
  }
  return values_[index];
}

// The member pointer picks which field of the value to write. Setting what is already held leaves
// `settled_` alone, so a script may set the same speed every frame without forcing a new look
// through the transitions.
template <class T>
void Animator::change(int index, T Value::*field, T value) {
  T& held = writable(index).*field;
  if (held == value) return;
  held = value;
  settled_ = false;
}

void Animator::setBool(std::string_view name, bool value) {
  change(parameter(name, AnimatorParameterType::boolean), &Value::flag, value);
}

bool Animator::getBool(std::string_view name) const {
  return read(parameter(name, AnimatorParameterType::boolean, true)).flag;
}

void Animator::setInteger(std::string_view name, int value) {
  change(parameter(name, AnimatorParameterType::integer), &Value::integer, value);
}

int Animator::getInteger(std::string_view name) const {
  return read(parameter(name, AnimatorParameterType::integer)).integer;
}

void Animator::setFloat(std::string_view name, float value) {
  change(parameter(name, AnimatorParameterType::floating), &Value::number, value);
}

float Animator::getFloat(std::string_view name) const {
  return read(parameter(name, AnimatorParameterType::floating)).number;
}

void Animator::setTrigger(std::string_view name) {
  change(parameter(name, AnimatorParameterType::trigger), &Value::flag, true);
}

void Animator::resetTrigger(std::string_view name) {
  change(parameter(name, AnimatorParameterType::trigger), &Value::flag, false);
}

// ---- binding ----

void Animator::start() { bind(); }

// The order matters: the controller is validated before it becomes the active one, and clips are
// bound before enter() reads `stateClip_`. Without a controller nothing is bound and update() does
// nothing. Events at clip time 0 of the default state already fire from here, through enter().
void Animator::bind() {
  if (!controller) return;
  controller->validate();
  bound_ = controller;
  // Asking for one value fills them all. conditionsHold() indexes `values_` directly and relies on
  // this having happened.
  if (!bound_->parameters().empty()) writable(0);
  const std::vector<AnimatorState>& states = bound_->states();
  stateClip_.assign(states.size(), -1);
  for (std::size_t s = 0; s < states.size(); ++s) {
    const AnimationClip* clip = states[s].clip.get();
    if (!clip) continue;
    // States that share a clip share one binding, so its curves and events are bound once.
    auto same = std::find_if(clips_.begin(), clips_.end(), [&](const BoundClip& b) { return b.clip == clip; });
    stateClip_[s] = same != clips_.end() ? static_cast<int>(same - clips_.begin()) : bindClip(*clip);
  }
  orderTransitions();
  enter(bound_->defaultState(), 0.0f);
  applyPose();
}

// Appends one slot per curve to `targets_`, `bones_` and `blendFrom_`, which must grow in step:
// curve k of a clip lives at `firstCurve` + k in all three. If the first clip has 3 curves, the
// second starts at 3 and its curve 1 is slot 4. The starting offsets are taken before anything is
// appended.
int Animator::bindClip(const AnimationClip& clip) {
  clips_.push_back(BoundClip{&clip, static_cast<std::uint32_t>(targets_.size()),
                             static_cast<std::uint32_t>(eventSpans_.size())});
  for (const AnimationClip::Curve& curve : clip.curves()) {
    // An empty path means the animator's own object.
    GameObject* target = curve.path.empty() ? &gameObject() : gameObject().find(curve.path);
    if (!target)
      throw std::invalid_argument("animation clip \"" + clip.name() + "\" on " + gameObject().path() +
                                  ": no child at \"" + curve.path + "\"");
    targets_.emplace_back(target);
    bones_.push_back(&target->transform());
    blendFrom_.emplace_back(0.0f);
  }
  for (const AnimationEvent& event : clip.events()) bindEvent(clip, event);
  return static_cast<int>(clips_.size() - 1);
}

// Collects the object's components that have a plain method of that name; several may answer one
// event and are called in component order. Exactly one span is appended per event, which keeps
// `firstEvent` + e pointing at the right one.
void Animator::bindEvent(const AnimationClip& clip, const AnimationEvent& event) {
  const auto begin = static_cast<std::uint32_t>(receivers_.size());
  for (const auto& c : gameObject().components()) {
    const Method* m = c->findMethod(event.function);
    if (m && m->kind == Method::Kind::plain) receivers_.push_back(Receiver{Ref<Component>(c.get()), m});
  }
  if (receivers_.size() == begin)
    throw std::invalid_argument("animation clip \"" + clip.name() + "\": no component on " + gameObject().path() +
                                " has a method \"" + event.function + "\" taking nothing");
  eventSpans_.push_back(Span{begin, static_cast<std::uint32_t>(receivers_.size())});
}

// Groups transition indices by source while keeping their declared order, which is their priority.
// Given 0: state 0 to 1, 1: any to 2, 2: state 1 to 0, 3: state 0 to 2, the order becomes 1, 0, 3,
// 2, with spans [0,1) for any state, [1,3) for state 0 and [3,4) for state 1. A state with no
// transitions gets an empty span, so spans can be indexed by state.
void Animator::orderTransitions() {
  const std::vector<AnimatorTransition>& all = bound_->transitions();
  transitionOrder_.clear();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].from == AnimatorTransition::anyState) transitionOrder_.push_back(static_cast<int>(i));
  anyTransitions_ = Span{0, static_cast<std::uint32_t>(transitionOrder_.size())};
  stateTransitions_.clear();
  for (std::size_t s = 0; s < bound_->states().size(); ++s) {
    const auto begin = static_cast<std::uint32_t>(transitionOrder_.size());
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].from == static_cast<int>(s)) transitionOrder_.push_back(static_cast<int>(i));
    stateTransitions_.push_back(Span{begin, static_cast<std::uint32_t>(transitionOrder_.size())});
  }
}

// ---- playback ----

void Animator::update() {
  if (!bound_) return;
  const float dt = time().deltaTime();
  if (dt > 0.0f) advance(dt);
}

void Animator::onDisable() { settle(); }

void Animator::settle() {
  if (posePending_) catchUp();
}

// Events fire before transitions are looked at, so a parameter set by a handler can open one in
// the same frame.
void Animator::advance(float dt) {
  const double previous = time_;
  // The state's speed scales the clip clock only; a fade below counts plain `dt`, so its length
  // does not depend on the speed.
  time_ += static_cast<double>(dt) * bound_->states()[state_].speed;
  const std::uint64_t entry = entries_;
  fireEvents(previous, time_);
  // An event handler may have reset the animator: its pose is then in place.
  if (entries_ != entry) return;
  if (blending_) {
    blendElapsed_ += dt;
    // The frame that ends a fade shows the full incoming pose; transitions are looked at again
    // from the next frame.
    if (blendElapsed_ >= blendDuration_) blending_ = false;
  } else if (!transitionsQuiet()) {
    if (const int t = chooseTransition(previous); t >= 0) take(t);
  }
  applyPose();
}

// An infinite `quietUntil_` means that time alone can open nothing, a negative infinite one that
// there is no quiet time at all.
bool Animator::transitionsQuiet() const { return settled_ && time_ / stateLength() < quietUntil_; }

// When none is open, notes until when none can open with the parameters as
// they are: a state that plays backwards is looked through every frame.
int Animator::chooseTransition(double previousTime) {
  const std::vector<AnimatorTransition>& all = bound_->transitions();
  const double length = stateLength();
  const BoundClip* clip = currentClip();
  const bool loop = clip && clip->clip->loop();
  const double to = time_ / length;
  double quiet = bound_->states()[state_].speed >= 0.0f ? std::numeric_limits<double>::infinity()
                                                        : -std::numeric_limits<double>::infinity();
  const Span own = stateTransitions_[state_];
  for (const Span span : {anyTransitions_, own}) {
    for (std::uint32_t k = span.begin; k < span.end; ++k) {
      const AnimatorTransition& t = all[transitionOrder_[k]];
      if (t.from == AnimatorTransition::anyState && t.to == state_ && !t.canTransitionToSelf) continue;
      // Only exit times limit the quiet time, since a transition without one can open through a
      // parameter alone, and that clears `settled_`. The limit is noted even when the exit is
      // reached but the conditions fail: a looping clip at 1.80 with exit 0.75 is looked at again
      // from just below 2.75.
      if (t.hasExitTime) quiet = std::min(quiet, nextExit(t.exitTime, to, loop) - kExitMargin);
      if (t.hasExitTime && !exitReached(t.exitTime, previousTime / length, to, loop)) continue;
      if (conditionsHold(t)) return transitionOrder_[k];
    }
  }
  settled_ = true;
  quietUntil_ = quiet;
  return -1;
}

// All conditions must hold together. An empty list holds, which is what lets a transition with
// just an exit time open.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::isTrue:
      case AnimatorConditionMode::triggered:
        holds = v.flag;
        break;
      case AnimatorConditionMode::isFalse:
        holds = !v.flag;
        break;
      case AnimatorConditionMode::equals:
        holds = v.integer == c.intThreshold;
        break;
      case AnimatorConditionMode::notEqual:
        holds = v.integer != c.intThreshold;
        break;
      case AnimatorConditionMode::greater:
        // Integers are compared as integers, not through float, so large values stay exact.
        holds = isFloat(c.parameter) ? v.number > c.threshold : v.integer > c.intThreshold;
        break;
      case AnimatorConditionMode::less:
        holds = isFloat(c.parameter) ? v.number < c.threshold : v.integer < c.intThreshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::take(int transition) {
  const AnimatorTransition& t = bound_->transitions()[transition];
  // Only the triggers this transition tests are used up; others stay set. They are cleared before
  // enter(), because an event at time 0 of the new state may set the same trigger again and that
  // must not be lost.
  for (const AnimatorCondition& c : t.conditions)
    if (c.mode == AnimatorConditionMode::triggered) values_[c.parameter].flag = false;
  enter(t.to, t.duration);
}

// Makes a state current with its clock at 0, as a cut when `blendSeconds` is 0. The pending pose
// must be caught up first, as pose() works on the state that is still current.
void Animator::enter(int state, float blendSeconds) {
  // The state it leaves holds its bones, and a blend starts from them.
  if (posePending_) catchUp();
  // Raised before any handler runs, so that callers further up see the change.
  ++entries_;
  state_ = state;
  playingIndex_ = stateClip_[state];
  playing_ = playingIndex_ < 0 ? BoundClip{nullptr, 0, 0} : clips_[playingIndex_];
  settled_ = false;
  time_ = 0.0;
  blending_ = blendSeconds > 0.0f;
  blendElapsed_ = 0.0f;
  blendDuration_ = blendSeconds;
  const BoundClip* bound = currentClip();
  if (!bound) return;
  // Captures the slots of the incoming clip, so bones that only the outgoing clip moves take no
  // part in the fade and stay where they are.
  if (blending_) holdPose(*bound);
  const std::uint64_t entry = entries_;
  const std::vector<AnimationEvent>& events = bound->clip->events();
  // fireEvents() leaves out its starting time, so events at 0 would be missed on entry. The loop
  // ends at the first event with another time, so it counts on those at 0 coming first, and it
  // stops when a handler enters a state.
  for (std::size_t e = 0; e < events.size() && events[e].time == 0.0f && entries_ == entry; ++e) fire(*bound, e);
}

// Fires the events met on the way from clip time `from` (excluded) to `to`
// (included), once per round of a looping clip.
void Animator::fireEvents(double from, double to) {
  const BoundClip* bound = currentClip();
  if (!bound) return;
  const AnimationClip& clip = *bound->clip;
  const std::vector<AnimationEvent>& events = clip.events();
  if (events.empty()) return;
  const double length = clip.length();
  const double lastRound = clip.loop() ? std::floor(to / length) : 0.0;
  const std::uint64_t entry = entries_;
  // Covers each round the frame touches, so a long frame can fire an event several times. With
  // length 2, an event at 0.5 and a step from 1.9 to 2.6, rounds 0 and 1 give 0.5, already past,
  // and 2.5, which fires. A clip that does not loop has round 0 only.
  for (double round = clip.loop() ? std::floor(from / length) : 0.0; round <= lastRound; ++round) {
    for (std::size_t e = 0; e < events.size(); ++e) {
      const double at = events[e].time + round * length;
      if (at <= from || at > to) continue;
      fire(*bound, e);
      if (entries_ != entry) return;
    }
  }
}

void Animator::fire(const BoundClip& bound, std::size_t event) {
  // The span is copied before any method is called: `bound` may refer to `playing_`, which a
  // handler can replace by entering another state.
  const Span span = eventSpans_[bound.firstEvent + event];
  for (std::uint32_t r = span.begin; r < span.end; ++r) {
    Receiver& receiver = receivers_[r];
    if (Component* c = receiver.component.get()) receiver.method->plain(*c);
  }
}

void Animator::holdPose(const BoundClip& bound) {
  const std::vector<AnimationClip::Curve>& curves = bound.clip->curves();
  for (std::size_t k = 0; k < curves.size(); ++k) {
    GameObject* target = targets_[bound.firstCurve + k].get();
    if (!target) continue;
    const Transform& t = target->transform();
    glm::vec4& held = blendFrom_[bound.firstCurve + k];
    switch (curves[k].property) {
      case AnimatedProperty::localPosition:
        held = glm::vec4(t.localPosition(), 0.0f);
        break;
      case AnimatedProperty::localEulerAngles:
        // Kept as a quaternion although the curve is named for Euler angles, because the fade uses
        // slerp.
        held = packed(t.localRotation());
        break;
      case AnimatedProperty::localScale:
        held = glm::vec4(t.localScale(), 0.0f);
        break;
    }
  }
}

// A target that is gone leaves a null bone, which pose() skips; the slot stays so that the offsets
// of the clips remain right.
void Animator::resolveBones() {
  for (std::size_t k = 0; k < targets_.size(); ++k) {
    GameObject* target = targets_[k].get();
    bones_[k] = target ? &target->transform() : nullptr;
  }
  bonesAt_ = SceneEpoch::now();
}

// The sphere of its reach against the main camera's view, worked out once a
// frame for the whole crowd.
bool Animator::outOfSight() const {
  if (!(reach > 0.0f)) return false;
  // The SceneEpoch starts at 1, so the first call always looks.
  struct Seen {
    std::uint64_t frame = 0;
    std::uint64_t epoch = 0;
    bool camera = false;
    Camera::Sight sight;
  };
  // Shared by all animators. A moved SceneEpoch refreshes it even within one frame. Without a main
  // camera nothing counts as out of sight, so the rigs are posed.
  static Seen seen;
  const std::uint64_t frame = time().frameCount();
  if (seen.frame != frame || seen.epoch != SceneEpoch::now()) {
    const Camera* camera = Camera::main();
    seen.frame = frame;
    seen.epoch = SceneEpoch::now();
    seen.camera = camera != nullptr;
    if (camera) seen.sight = camera->sight(static_cast<float>(input().screenWidth()) /
                                           static_cast<float>(std::max(input().screenHeight(), 1)));
  }
  return seen.camera && !seen.sight.sees(transform().position(), reach);
}

// Within a frame only the clock has moved on before a state is left, so the
// pose the bones should hold is that of the clip time of the last frame.
void Animator::catchUp() {
  const double now = time_;
  // pose() reads the clock from `time_`, so the old moment is lent to it and the current one put
  // back.
  time_ = bonesTime_;
  pose();
  time_ = now;
}

void Animator::applyPose() {
  // Noted on hidden frames too, so a later catchUp() has the latest moment. A disabled or inactive
  // animator is posed whatever the camera sees.
  bonesTime_ = time_;
  if (isActiveAndEnabled() && outOfSight()) {
    posePending_ = true;
    return;
  }
  pose();
}

// Writes the current clip at the current time to the bones. The pending mark is cleared first,
// also for a state without a clip, which has nothing to write.
void Animator::pose() {
  posePending_ = false;
  const int clipIndex = playingIndex_;
  if (clipIndex < 0) return;
  const BoundClip& bound = playing_;
  if (bonesAt_ != SceneEpoch::now()) {
    resolveBones();
    // After a new lookup the bones may be different ones, so the shortcut below must not trust
    // what was written before.
    posedClip_ = -1;
  }
  const AnimationClip& clip = *bound.clip;
  // For a clip of 2 seconds at time 5, a looping one is sampled at 1 and any other holds its end
  // at 2.
  const float at = static_cast<float>(clip.loop() ? std::fmod(time_, static_cast<double>(clip.length()))
                                                  : std::min(time_, static_cast<double>(clip.length())));
  // The same clip at the same moment, with no blend then or now, would set
  // every bone to what it holds already: a clip that has ended, a state
  // that plays at speed 0.
  if (!blending_ && posedClip_ == clipIndex && posedAt_ == at) return;
  // A blended pose is not the clip's own, so -1 makes the first frame after the fade write in
  // full.
  posedClip_ = blending_ ? -1 : clipIndex;
  posedAt_ = at;
  const float weight = blending_ ? blendElapsed_ / blendDuration_ : 1.0f;
  const std::vector<AnimationClip::Curve>& curves = clip.curves();
  AnimationClip::Place place{0, 0.0f};
  std::uint32_t placed = std::numeric_limits<std::uint32_t>::max();
  for (std::size_t k = 0; k < curves.size(); ++k) {
    Transform* bone = bones_[bound.firstCurve + k];
    if (!bone) continue;
    // Neighbouring curves with the same `keys` value reuse the place already located. The starting
    // maximum stands for "none yet".
    if (curves[k].keys != placed) {
      place = clip.locate(k, at);
      placed = curves[k].keys;
    }
    Transform& t = *bone;
    const glm::vec4& held = blendFrom_[bound.firstCurve + k];
    // A pose equal to the last one leaves the bone, and the world matrices
    // below it, as they are.
    switch (curves[k].property) {
      case AnimatedProperty::localPosition: {
        const glm::vec3 v = blending_ ? glm::mix(glm::vec3(held), clip.sampleVector(k, place), weight)
                                      : clip.sampleVector(k, place);
        if (v != t.localPosition()) t.setLocalPosition(v);
        break;
      }
      case AnimatedProperty::localEulerAngles: {
        // Samples and their slerp are of unit length already.
        const glm::quat q = clip.sampleRotation(k, place);
        t.setUnitLocalRotation(blending_ ? eng::slerp(unpacked(held), q, weight) : q);
        break;
      }
      case AnimatedProperty::localScale: {
        const glm::vec3 v = blending_ ? glm::mix(glm::vec3(held), clip.sampleVector(k, place), weight)
                                      : clip.sampleVector(k, place);
        if (v != t.localScale()) t.setLocalScale(v);
        break;
      }
    }
  }
}

const Animator::BoundClip* Animator::currentClip() const { return playing_.clip ? &playing_ : nullptr; }

bool Animator::isFloat(int parameter) const {
  return bound_->parameters()[parameter].type == AnimatorParameterType::floating;
}

// A state without a clip counts as 1 second long, so its exit times are in seconds, scaled by its
// speed.
double Animator::stateLength() const {
  const BoundClip* bound = currentClip();
  return bound ? bound->clip->length() : 1.0;
}

// ---- inspection ----

std::string_view Animator::currentStateName() const {
  // The view points into the bound controller's states and is good only while that controller
  // lives.
  if (!bound_ || state_ < 0) return {};
  return bound_->states()[state_].name;
}

float Animator::normalizedTime() const {
  return state_ < 0 ? 0.0f : static_cast<float>(time_ / stateLength());
}

void Animator::describe(nlohmann::json& out) const {
  out["controller"] = controller ? controller->name() : "";
  out["state"] = std::string(currentStateName());
  out["normalizedTime"] = normalizedTime();
  out["inTransition"] = blending_;
  const AnimatorController* c = active();
  // Without a controller the "parameters" entry is left out altogether; before the start the
  // values shown are those set so far or the defaults.
  if (!c) return;
  nlohmann::json& params = out["parameters"];
  params = nlohmann::json::object();
  for (std::size_t i = 0; i < c->parameters().size(); ++i) {
    const AnimatorParameter& p = c->parameters()[i];
    const Value v = read(static_cast<int>(i));
    if (p.type == AnimatorParameterType::integer) {
      params[p.name] = v.integer;
    } else if (p.type == AnimatorParameterType::floating) {
      params[p.name] = v.number;
    } else {
      params[p.name] = v.flag;
    }
  }
}

}  // namespace eng
