#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

// Runs a controller on a rig: keeps the parameter values, plays the current
// state's clip on the named children of its object and calls the clip's
// events on the components of its object. Everything is bound when it
// starts: a curve whose child is missing, or an event that no component of
// the object answers, stops there with the clip's name. Plays on scaled
// game time, so it stands still while the game is paused.
//
// A cross-fade holds the outgoing pose as it stood when the transition was
// taken and blends it linearly into the incoming state; no other transition
// is taken until the fade ends.
//
// The animated properties of the bones are the animator's own: a frame whose
// pose equals the last one leaves them as they are. The transitions are
// looked through again only once a parameter has changed, the state has
// changed or an exit time may have passed.
class Animator : public Behaviour<Animator> {
 public:
  std::shared_ptr<const AnimatorController> controller;
  // Above 0, the radius around its object that holds its bones and all they
  // carry: while that sphere lies outside the main camera's view the state
  // machine, its clock and its events play on but the bones are not posed;
  // they take the pose of the moment when the rig is seen again, a blend
  // starts, it is disabled or the scene is read from outside.
  float reach = 0.0f;

  Animator() = default;
  // A copy takes the controller and the parameter values, and binds itself
  // when it starts.
  Animator(const Animator& other);

  // Unknown names and parameters of another type throw std::invalid_argument
  // naming the parameter and the controller. getBool also reads a trigger.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // "" before the animator has started.
  std::string_view currentStateName() const;
  // Clip time over clip length in the current state; it keeps counting past
  // 1 (a looping state at 2.5 is halfway through its third round).
  float normalizedTime() const;
  bool isInTransition() const { return blending_; }

  void start() override;
  void update() override;
  void onDisable() override;
  void settle() override;
  void describe(nlohmann::json& out) const override;

 private:
  struct Value {
    float number = 0.0f;
    int integer = 0;
    bool flag = false;
  };
  struct BoundClip {
    const AnimationClip* clip;
    std::uint32_t firstCurve;  // into targets_ and blendFrom_
    std::uint32_t firstEvent;  // into eventReceivers_
  };
  struct Receiver {
    Ref<Component> component;
    const Method* method;
  };
  struct Span {
    std::uint32_t begin;
    std::uint32_t end;
  };

  const AnimatorController* active() const { return bound_ ? bound_.get() : controller.get(); }
  int parameter(std::string_view name, AnimatorParameterType type, bool triggerAlso = false) const;
  static Value initialValue(const AnimatorParameter& p);
  Value& writable(int index);
  Value read(int index) const;
  template <class T>
  void change(int index, T Value::*field, T value);

  void bind();
  int bindClip(const AnimationClip& clip);
  void bindEvent(const AnimationClip& clip, const AnimationEvent& event);
  void orderTransitions();

  void advance(float dt);
  int chooseTransition(double previousTime);
  bool transitionsQuiet() const;
  bool conditionsHold(const AnimatorTransition& t) const;
  void take(int transition);
  void enter(int state, float blendSeconds);
  void fireEvents(double from, double to);
  void fire(const BoundClip& bound, std::size_t event);
  void holdPose(const BoundClip& bound);
  void applyPose();
  bool outOfSight() const;
  void catchUp();
  void pose();
  void resolveBones();
  const BoundClip* currentClip() const;
  double stateLength() const;
  bool isFloat(int parameter) const;

  std::shared_ptr<const AnimatorController> bound_;
  std::vector<Value> values_;
  const AnimatorController* valuesFor_ = nullptr;

  std::vector<int> stateClip_;  // per state: index into clips_, or -1
  std::vector<BoundClip> clips_;
  std::vector<Ref<GameObject>> targets_;
  // The targets' transforms, null where a target is gone; looked up again
  // only when the SceneEpoch has moved.
  std::vector<Transform*> bones_;
  std::uint64_t bonesAt_ = 0;
  // What the bones were last set to, with no blend: index into clips_ (or -1)
  // and the clip time.
  int posedClip_ = -1;
  float posedAt_ = 0.0f;
  // Out of sight, the bones lag behind: they should hold the pose of the
  // current state at clip time `bonesTime_`.
  bool posePending_ = false;
  double bonesTime_ = 0.0;
  std::vector<glm::vec4> blendFrom_;  // the held pose: vectors in xyz, rotations as x, y, z, w
  std::vector<Span> eventSpans_;      // per event of the bound clips, into receivers_
  std::vector<Receiver> receivers_;
  std::vector<int> transitionOrder_;  // from any state first, then grouped by source state
  std::vector<Span> stateTransitions_;
  Span anyTransitions_{0, 0};

  int state_ = -1;
  // The current state's clip, bound, and its index into clips_ (or -1).
  BoundClip playing_{nullptr, 0, 0};
  int playingIndex_ = -1;
  // No transition was open at the last look, and none opens before the
  // normalised time `quietUntil_` while the parameters stay as they are.
  bool settled_ = false;
  double quietUntil_ = 0.0;
  double time_ = 0.0;  // clip seconds played in the current state
  std::uint64_t entries_ = 0;
  bool blending_ = false;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
};

}  // namespace eng
