#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/method_table.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_args.h"

namespace eng {

class Component;
class GameObject;
class Graphic;
class MeshRenderer;
class TextMesh;
class Transform;
struct Method;

// Runs every tween on scaled game time, once per frame, after the delayed
// calls. Tweens are plain records in contiguous arrays, one pair per family
// (waiting, running); a frame walks the small frame data of the running ones
// (times, ease, start and end, resolved target) and, once the arrays have
// grown to fit, allocates nothing while no tween starts or ends.
//
// Rules the callers rely on:
// - A tween waits out its delay, then reads its start values and runs. From
//   tweens jump when they are called and run back to what was recorded then.
// - At most one move, one scale, one rotate and one fade tween runs on an
//   object. When a tween starts (after its delay) it replaces a running one
//   of its kind, or is dropped if that one was called with the same
//   arguments. Value tweens run side by side.
// - A tween of an inactive object holds still, delay included, and goes on
//   when the object is active again. The tweens of a destroyed object, or of
//   one whose destruction is pending this frame, end without touching it.
class TweenSystem {
 public:
  enum class TransformOp : std::uint8_t { moveTo, moveFrom, moveAdd, scaleTo, scaleFrom, rotateTo };
  enum class FadeOp : std::uint8_t { fadeTo, fadeFrom };

  TweenSystem();

  // Each throws std::invalid_argument, naming the object and the field, for
  // a time or delay that is negative or not a number, a looping tween of no
  // time, a fade of an object with nothing to fade, or an on-update method
  // that no component of the object has.
  void add(GameObject& object, TransformOp op, const TweenArgs& args);
  void add(GameObject& object, FadeOp op, const FadeArgs& args);
  void add(GameObject& object, const ValueArgs& args);

  // Ends every tween of the object where it stands.
  void stop(const GameObject& object);
  // Runs out the time of every tween that does not loop, of the object and
  // of the objects under it: at the next step each waiting one starts and
  // each lands on its end value, in the order they were made, as if their
  // time had passed.
  void hurry(const GameObject& root);
  // Game seconds until the last such tween under the object ends; 0 for none.
  double settleTime(const GameObject& root) const;
  // Tweens waiting or running, of one object or of all (walks every array).
  int count(const GameObject& object) const;
  int count() const;

  void step(float deltaTime);
  // The tweens' own clock, to resume a run where it stood.
  double now() const { return now_; }
  void resumeAt(double now) { now_ = now; }

 private:
  enum class Channel : std::uint8_t { position, localPosition, scale, rotation, localRotation };
  enum Kind : std::uint8_t { kindMove, kindScale, kindRotate, kindFade, kindCount };
  static constexpr std::uint32_t kNoHandle = 0xffffffffu;

  struct Timing {
    double startAt = 0.0;  // game time the run starts, after the delay
    float time = 1.0f;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    bool stopped = false;  // asked to end, or replaced
    bool removed = false;  // a gap in its list, swept out later
  };
  // The arguments as called; a second call with the same ones is dropped.
  struct Call {
    std::uint8_t op = 0;
    std::uint8_t axes = 0;  // a bit per axis given
    bool isLocal = false;
    glm::vec3 values{0.0f};
    float time = 0.0f;
    float delay = 0.0f;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    bool operator==(const Call&) const = default;
  };
  // A tween of a kind that runs once per object.
  struct OwnedTween {
    Ref<GameObject> object;
    const GameObject* id = nullptr;  // key of the owner index, never dereferenced
    Timing timing;
    Call call;
    std::uint32_t handle = kNoHandle;  // while it runs
    Kind kind = kindMove;
    GameObject* target() const;
  };
  // The inverse of the parent's world pose, which a world move or turn goes
  // through each frame, kept until the parent moves.
  struct ParentInverse {
    const Transform* parent = nullptr;
    std::uint64_t stamp = 0;
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  struct TransformTween : OwnedTween {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    std::uint8_t axes = 7;  // axes written at each step
    Channel channel = Channel::position;
    mutable ParentInverse above;
  };
  struct FadeTween : OwnedTween {
    Ref<MeshRenderer> renderer;
    Ref<Graphic> graphic;
    Ref<TextMesh> textMesh;
    float from = 1.0f;
    float to = 1.0f;
    float alpha() const;
    void setAlpha(float alpha) const;
  };
  struct ValueTween {
    Ref<Component> component;
    const GameObject* id = nullptr;
    const Method* onUpdate = nullptr;  // resolved once, when called
    Timing timing;
    float from = 0.0f;
    float to = 0.0f;
    GameObject* target() const;
  };

  // What a frame reads of a running tween, kept dense beside its record so
  // that a frame walks one small array. Targets are raw pointers, checked
  // again whenever the SceneEpoch has moved.
  enum class Live : std::uint8_t { running, held, ending, gap };  // held: its object is inactive
  struct Run {
    double startAt = 0.0;
    float time = 1.0f;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    Live live = Live::running;
  };
  struct TransformRun {
    Run run;
    std::uint8_t axes = 7;
    Channel channel = Channel::position;
    bool rooted = false;  // no parent: a world position is the local one
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Transform* transform = nullptr;
  };
  struct FadeRun {
    Run run;
    float from = 1.0f;
    float to = 1.0f;
  };
  struct ValueRun {
    Run run;
    float from = 0.0f;
    float to = 0.0f;
    Component* component = nullptr;
    FloatMethod onUpdate;
  };

  // Tweens wait out their delay in `waiting`, then run in `live` (with their
  // frame data in `runs`, index for index), both in the order they were
  // made, so of two value tweens feeding one method the newer one has the
  // last word each frame. An ended tween leaves a gap; the gaps are swept
  // out once they make a quarter of the list.
  template <class T, class R>
  struct Pool {
    std::vector<T> waiting;
    std::vector<T> live;
    std::vector<R> runs;
    std::size_t waitingGaps = 0;
    std::size_t liveGaps = 0;
    std::uint64_t checkedAt = 0;  // the SceneEpoch the runs' targets were checked at
  };
  // Where a running move, scale, rotate or fade tween sits in its array.
  struct Slot {
    bool fade = false;
    std::uint32_t index = 0;
  };

  template <class T, class R, class Begin>
  void admit(Pool<T, R>& pool, float deltaTime, Begin begin);
  template <class T, class R, class Apply>
  void run(Pool<T, R>& pool, float deltaTime, Apply apply);
  template <class T, class R>
  void check(Pool<T, R>& pool, std::size_t from);
  template <class T, class R>
  void removeLive(Pool<T, R>& pool, std::size_t index);
  template <class T, class R>
  void sweep(Pool<T, R>& pool);
  // Calls f(timing) for each waiting or running tween, still to run, that
  // does not loop, on the object or under it: timing has startAt and time.
  template <class Pools, class F>
  static void eachFiniteUnder(Pools& pool, const GameObject& root, F f);
  template <class T>
  static void sweepWaiting(std::vector<T>& list, std::size_t& gaps);

  bool beginTransform(TransformTween& tween, std::size_t index);
  bool beginFade(FadeTween& tween, std::size_t index);
  bool claim(OwnedTween& tween, bool fade, std::size_t index);
  void release(OwnedTween& tween);
  OwnedTween& at(Slot slot);
  Run& runAt(Slot slot);
  // The frame data of a tween that has just started, its target alive and active.
  static TransformRun runOf(const TransformTween& tween, GameObject& object);
  static FadeRun runOf(const FadeTween& tween, GameObject& object);
  static ValueRun runOf(const ValueTween& tween, GameObject& object);
  static void prefetchTarget(const TransformRun& run) { __builtin_prefetch(run.transform, 1); }
  static void prefetchTarget(const FadeRun&) {}
  static void prefetchTarget(const ValueRun& run) { __builtin_prefetch(run.component, 1); }
  static glm::vec3 read(Channel channel, const Transform& transform);
  static void write(Channel channel, Transform& transform, glm::vec3 value);
  // A step's value written, a world one through the parent's inverse pose.
  static void place(const TransformTween& tween, Transform& transform, glm::vec3 value);
  static const ParentInverse& inverseAbove(const TransformTween& tween, const Transform& transform);
  // Points a run at its object again after the SceneEpoch moved.
  static void retarget(TransformRun& run, const TransformTween& tween, GameObject& object);
  static void retarget(FadeRun& run, const FadeTween& tween, GameObject& object);
  static void retarget(ValueRun& run, const ValueTween& tween, GameObject& object);
  std::uint32_t newHandle();
  // Tweens of the object, or of all objects for nullptr.
  int countOf(const GameObject* object) const;
  static Timing timingOf(const GameObject& object, const char* op, float time, float delay, EaseType ease,
                         LoopType loop);

  Pool<TransformTween, TransformRun> transforms_;
  Pool<FadeTween, FadeRun> fades_;
  Pool<ValueTween, ValueRun> values_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // Handles of the running move, scale, rotate and fade tween of each object.
  std::unordered_map<const GameObject*, std::array<std::uint32_t, kindCount>> owners_;
  double now_ = 0.0;
};

}  // namespace eng
