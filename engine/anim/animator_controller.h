#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace eng {

enum class AnimatorParameterType : std::uint8_t { boolean, integer, floating, trigger };

enum class AnimatorConditionMode : std::uint8_t {
  isTrue,     // bool
  isFalse,    // bool
  equals,     // int
  notEqual,   // int
  greater,    // int, float
  less,       // int, float
  triggered,  // trigger
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::boolean;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
  int defaultInt = 0;
};

struct AnimatorCondition {
  int parameter = 0;
  AnimatorConditionMode mode = AnimatorConditionMode::isTrue;
  float threshold = 0.0f;
  int intThreshold = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: a still state one second long
  float speed = 1.0f;
};

struct AnimatorTransition {
  static constexpr int anyState = -1;

  int from = anyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;   // in normalised time of the source state
  float duration = 0.0f;   // cross-fade, seconds
  bool canTransitionToSelf = true;  // from any state into the current one
};

// The state machine of a rig: parameters with their defaults, states that
// play clips, and transitions between them on parameter conditions or at a
// point of the clip. Built once, then shared read-only by every animator
// that runs it. Transitions from any state are tried first, then those of
// the current state, each in the order they were added; the first whose
// conditions all hold is taken.
class AnimatorController {
 public:
  class TransitionBuilder {
   public:
    // A trigger is set, or a bool is true.
    TransitionBuilder& when(std::string_view parameter);
    TransitionBuilder& whenFalse(std::string_view parameter);
    TransitionBuilder& whenInt(std::string_view parameter, AnimatorConditionMode mode, int value);
    TransitionBuilder& whenFloat(std::string_view parameter, AnimatorConditionMode mode, float value);
    // Not before the source state has played to this normalised time.
    TransitionBuilder& exitTime(float normalisedTime);
    TransitionBuilder& duration(float seconds);
    TransitionBuilder& canTransitionToSelf(bool allowed);

   private:
    friend class AnimatorController;
    TransitionBuilder(AnimatorController& owner, std::size_t index) : owner_(&owner), index_(index) {}
    AnimatorTransition& transition() const;
    int parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b, const char* use) const;

    AnimatorController* owner_;
    std::size_t index_;
  };

  explicit AnimatorController(std::string name);

  AnimatorController& addBool(std::string name, bool value = false);
  AnimatorController& addInt(std::string name, int value = 0);
  AnimatorController& addFloat(std::string name, float value = 0.0f);
  AnimatorController& addTrigger(std::string name);
  // The first state added is the default one.
  AnimatorController& addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  TransitionBuilder addTransition(std::string_view from, std::string_view to);
  TransitionBuilder addAnyStateTransition(std::string_view to);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return 0; }
  // -1 when there is none of that name.
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;
  // Throws std::invalid_argument for a transition that would fire on every
  // frame (no condition and no exit time) or a controller without states.
  void validate() const;

 private:
  AnimatorController& addParameter(std::string name, AnimatorParameterType type, float value, int intValue);
  int requireState(std::string_view name) const;
  TransitionBuilder addTransitionFrom(int from, std::string_view to);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

const char* parameterTypeName(AnimatorParameterType type);

}  // namespace eng
