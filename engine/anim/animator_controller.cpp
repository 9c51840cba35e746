/*
 * Builds and checks the description of an animation state machine: parameters, states and the
 * transitions between them. Everything refers to everything else by index, and the lists here are
 * only appended to, so an index stays good once handed out. Parameters and states must therefore
 * be declared before a transition or condition names them. Adding a transition returns a builder
 * that fills in its conditions, exit time and fade through chained calls. Wrong names, types and
 * numbers throw at the call that brings them, while validate() checks what can be judged only when
 * the whole is complete.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace eng {

const char* parameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::boolean:
      return "bool";
    case AnimatorParameterType::integer:
      return "int";
    case AnimatorParameterType::floating:
      return "float";
    case AnimatorParameterType::trigger:
      return "trigger";
  }
  // Reached only by a value outside the enumeration; it keeps error messages printable.
  return "?";
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// The four typed methods below end up here. A name may be used once across all types, since
// lookups go by name alone. The default sits in `value` or `intValue` according to the type, and
// the other one is 0.
AnimatorController& AnimatorController::addParameter(std::string name, AnimatorParameterType type, float value,
                                                     int intValue) {
  if (parameterIndex(name) >= 0)
    throw std::invalid_argument("animator controller \"" + name_ + "\": parameter \"" + name + "\" is declared twice");
  parameters_.push_back(AnimatorParameter{std::move(name), type, value, intValue});
  return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool value) {
  // A bool shares the float default as 1 or 0; the animator turns it back into a flag by testing
  // for "not zero".
  return addParameter(std::move(name), AnimatorParameterType::boolean, value ? 1.0f : 0.0f, 0);
}

AnimatorController& AnimatorController::addInt(std::string name, int value) {
  return addParameter(std::move(name), AnimatorParameterType::integer, 0.0f, value);
}

AnimatorController& AnimatorController::addFloat(std::string name, float value) {
  return addParameter(std::move(name), AnimatorParameterType::floating, value, 0);
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), AnimatorParameterType::trigger, 0.0f, 0);
}

AnimatorController& AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  if (stateIndex(name) >= 0)
    throw std::invalid_argument("animator controller \"" + name_ + "\": state \"" + name + "\" is declared twice");
  // Written as a negated comparison so that NaN is refused too; isfinite() then refuses infinity.
  // Speed 0 is allowed and holds the state at its first moment. Checking before the append leaves
  // the controller unchanged on failure.
  if (!(speed >= 0.0f) || !std::isfinite(speed))
    throw std::invalid_argument("animator controller \"" + name_ + "\": state \"" + name +
                                "\" needs a speed of 0 or more");
  states_.push_back(AnimatorState{std::move(name), std::move(clip), speed});
  return *this;
}

// A linear search that gives -1 for an unknown name. Callers use that both to detect duplicates
// and to report missing parameters.
int AnimatorController::parameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The throwing form of stateIndex(), for places where a missing state is a mistake in the
// description.
int AnimatorController::requireState(std::string_view name) const {
  const int i = stateIndex(name);
  if (i < 0)
    throw std::invalid_argument("animator controller \"" + name_ + "\" has no state \"" + std::string(name) + "\"");
  return i;
}

AnimatorController::TransitionBuilder AnimatorController::addTransition(std::string_view from, std::string_view to) {
  return addTransitionFrom(requireState(from), to);
}

// Stores a marker instead of a state index as the source. The animator tries these before the
// current state's own transitions.
AnimatorController::TransitionBuilder AnimatorController::addAnyStateTransition(std::string_view to) {
  return addTransitionFrom(AnimatorTransition::anyState, to);
}

AnimatorController::TransitionBuilder AnimatorController::addTransitionFrom(int from, std::string_view to) {
  AnimatorTransition t;
  t.from = from;
  // The target is resolved before the append, so an unknown name leaves no half-made transition
  // behind.
  t.to = requireState(to);
  transitions_.push_back(std::move(t));
  // The builder gets an index, not a reference, because a later append may move the vector's
  // elements while the builder is still in use.
  return TransitionBuilder(*this, transitions_.size() - 1);
}

// A transition with neither a condition nor an exit time would open at the first look in its
// source state, so it is refused. This cannot be checked in addTransition(), because the builder
// calls that supply them come afterwards.
void AnimatorController::validate() const {
  if (states_.empty()) throw std::invalid_argument("animator controller \"" + name_ + "\" has no states");
  for (const AnimatorTransition& t : transitions_) {
    if (!t.conditions.empty() || t.hasExitTime) continue;
    // The any-state marker is no valid index into `states_`, so it has to be tested before the
    // name is looked up.
    const std::string from = t.from == AnimatorTransition::anyState ? "any state" : "\"" + states_[t.from].name + "\"";
    throw std::invalid_argument("animator controller \"" + name_ + "\": the transition from " + from + " to \"" +
                                states_[t.to].name + "\" has neither a condition nor an exit time");
  }
}

// Looked up afresh on each call, so it stays right after further transitions are added. The
// controller itself must outlive the builder and stay where it is.
AnimatorTransition& AnimatorController::TransitionBuilder::transition() const {
  return owner_->transitions_[index_];
}

// Finds a parameter and accepts either of two types; callers that allow a single type pass it
// twice. `use` completes the error message, as in "it cannot be used as a flag".
int AnimatorController::TransitionBuilder::parameter(std::string_view name, AnimatorParameterType a,
                                                     AnimatorParameterType b, const char* use) const {
  const int i = owner_->parameterIndex(name);
  if (i < 0)
    throw std::invalid_argument("animator controller \"" + owner_->name_ + "\" has no parameter \"" +
                                std::string(name) + "\"");
  const AnimatorParameterType type = owner_->parameters_[i].type;
  if (type != a && type != b)
    throw std::invalid_argument("animator controller \"" + owner_->name_ + "\": parameter \"" + std::string(name) +
                                "\" is a " + parameterTypeName(type) + ", it cannot be used " + use);
  return i;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::when(std::string_view name) {
  const int i = parameter(name, AnimatorParameterType::boolean, AnimatorParameterType::trigger, "as a flag");
  // The mode follows from the declared type: a trigger is used up when the transition is taken, a
  // bool keeps its value. Repeated calls add conditions that must all hold.
  const bool trigger = owner_->parameters_[i].type == AnimatorParameterType::trigger;
  transition().conditions.push_back(
      AnimatorCondition{i, trigger ? AnimatorConditionMode::triggered : AnimatorConditionMode::isTrue, 0.0f, 0});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::whenFalse(std::string_view name) {
  // Triggers are refused here, so a transition cannot wait for one to be unset.
  const int i = parameter(name, AnimatorParameterType::boolean, AnimatorParameterType::boolean, "as false");
  transition().conditions.push_back(AnimatorCondition{i, AnimatorConditionMode::isFalse, 0.0f, 0});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::whenInt(std::string_view name,
                                                                                      AnimatorConditionMode mode,
                                                                                      int value) {
  const int i = parameter(name, AnimatorParameterType::integer, AnimatorParameterType::integer, "as a number");
  // The flag modes are refused, as they would read the parameter's flag and ignore the number.
  // Both order comparisons are strict: greater than 2 together with less than 6 accepts 3, 4 and
  // 5.
  if (mode != AnimatorConditionMode::equals && mode != AnimatorConditionMode::notEqual &&
      mode != AnimatorConditionMode::greater && mode != AnimatorConditionMode::less)
    throw std::invalid_argument("animator controller \"" + owner_->name_ + "\": parameter \"" + std::string(name) +
                                "\" is compared with ==, !=, > or <");
  // Integers fill the last field and leave the float threshold at 0; whenFloat() does the reverse.
  // The animator picks the field to compare by the parameter's type.
  transition().conditions.push_back(AnimatorCondition{i, mode, 0.0f, value});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::whenFloat(std::string_view name,
                                                                                        AnimatorConditionMode mode,
                                                                                        float value) {
  const int i = parameter(name, AnimatorParameterType::floating, AnimatorParameterType::floating, "as a float");
  // Equality is refused for floats, because a computed value seldom hits a number exactly.
  if (mode != AnimatorConditionMode::greater && mode != AnimatorConditionMode::less)
    throw std::invalid_argument("animator controller \"" + owner_->name_ + "\": float parameter \"" +
                                std::string(name) + "\" is compared with > or <");
  transition().conditions.push_back(AnimatorCondition{i, mode, value, 0});
  return *this;
}

// Counted in clip lengths and allowed to pass 1: an exit time of 1.5 on a looping state first
// opens halfway through the second round, then at 2.5 and so on. On a 2 second clip that does not
// loop, at speed 1, it opens after 3 seconds and stays open. A second call replaces the first.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::exitTime(float normalisedTime) {
  if (!(normalisedTime >= 0.0f) || !std::isfinite(normalisedTime))
    throw std::invalid_argument("animator controller \"" + owner_->name_ + "\": an exit time must be 0 or more");
  transition().hasExitTime = true;
  transition().exitTime = normalisedTime;
  return *this;
}

// The fade length in seconds of game time, not in clip lengths and not scaled by a state's speed.
// 0 makes the change a cut.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::duration(float seconds) {
  if (!(seconds >= 0.0f) || !std::isfinite(seconds))
    throw std::invalid_argument("animator controller \"" + owner_->name_ + "\": a blend duration must be 0 or more");
  transition().duration = seconds;
  return *this;
}

// Matters only for transitions from any state: when false, one that leads to the current state is
// skipped, so a condition that stays true does not restart it again and again. A transition
// declared from a state to itself ignores this setting.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::canTransitionToSelf(bool allowed) {
  transition().canTransitionToSelf = allowed;
  return *this;
}

}  // namespace eng
