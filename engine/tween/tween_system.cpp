/*
 * Runs tweens in three pools: transforms, fades and values. add() checks the arguments and queues
 * a tween in its pool's waiting list; step() advances now_ and, pool by pool, admits the tweens
 * that are due and then runs the live ones. A live tween is kept twice at the same index: in full
 * in live, and as a small record in runs that the frame loop reads. Finished tweens leave gaps
 * that are swept out later, so indices hold while a pool is running. Transform and fade tweens
 * also own a handle, through which a new tween finds the one it replaces.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/look/mesh_renderer.h"
#include "engine/look/text_mesh.h"
#include "engine/math/mathf.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {

// One bit per axis: x is 1, y is 2, z is 4.
constexpr std::uint8_t kAllAxes = 7;
constexpr std::size_t kReserve = 256;
constexpr std::size_t kPrefetch = 16;

// Indexed by the op's number, so the names must stay in the order of the enumerators.
const char* opName(TweenSystem::TransformOp op) {
  static constexpr const char* names[] = {"moveTo", "moveFrom", "moveAdd", "scaleTo", "scaleFrom", "rotateTo"};
  return names[static_cast<int>(op)];
}

const char* opName(TweenSystem::FadeOp op) { return op == TweenSystem::FadeOp::fadeTo ? "fadeTo" : "fadeFrom"; }

[[noreturn]] void fail(const GameObject& object, const char* op, const std::string& what) {
  throw std::invalid_argument(std::string(op) + " on '" + object.path() + "': " + what);
}

void requireFinite(const GameObject& object, const char* op, const char* field, float value) {
  if (!std::isfinite(value)) fail(object, op, std::string(field) + " is not a finite number");
}

void requireSeconds(const GameObject& object, const char* op, const char* field, float value) {
  // The finiteness test is needed as well, because NaN is not below 0 and would pass the second
  // one.
  if (!std::isfinite(value) || value < 0.0f)
    fail(object, op, std::string(field) + " is " + std::to_string(value) + "; it must be 0 or more seconds");
}

// The axes given, a bit each, with their values.
std::uint8_t givenAxes(const GameObject& object, const char* op, const TweenArgs& args, glm::vec3& values) {
  // With x and z given, the result is 1 + 4 = 5 and values.y is left untouched, so callers have to
  // go by the bits and not by the values.
  const std::optional<float>* given[] = {&args.x, &args.y, &args.z};
  static constexpr const char* names[] = {"x", "y", "z"};
  std::uint8_t axes = 0;
  for (int a = 0; a < 3; ++a) {
    if (!*given[a]) continue;
    requireFinite(object, op, names[a], **given[a]);
    axes |= static_cast<std::uint8_t>(1 << a);
    values[a] = **given[a];
  }
  return axes;
}

// Takes the marked axes from value and the others from base: (1, 2, 3) and (9, 9, 9) with axes 5
// give (9, 2, 9).
glm::vec3 mix(glm::vec3 base, glm::vec3 value, std::uint8_t axes) {
  for (int a = 0; a < 3; ++a)
    if (axes & (1 << a)) base[a] = value[a];
  return base;
}

// Normalised time of a run `elapsed` seconds in; `done` once a run that does
// not loop is over.
// Inlined into each family's loop: a call per tween costs as much as the rest.
[[gnu::always_inline]] inline float phase(double elapsed, float time, LoopType loop, bool& done) {
  // Ends a run without duration on its first step and keeps the division below away from 0.
  if (time <= 0.0f) {
    done = true;
    return 1.0f;
  }
  const double x = elapsed / time;
  switch (loop) {
    case LoopType::loop:
      // Keeps only the fraction of the current round: 2.25 rounds in, the phase is 0.25.
      return static_cast<float>(x - std::floor(x));
    case LoopType::pingPong: {
      // c is the place within a there-and-back trip of length 2. At x = 1.25 the way back has
      // begun and the phase is 0.75; at x = 2.5 it is 0.5 on the way out again.
      const double c = x - 2.0 * std::floor(x * 0.5);
      return static_cast<float>(c <= 1.0 ? c : 2.0 - c);
    }
    case LoopType::none:
      break;
  }
  // Returns exactly 1 however late the frame is, so the last value applied is the end value and
  // not one beyond it.
  if (x >= 1.0) {
    done = true;
    return 1.0f;
  }
  return static_cast<float>(x);
}

// Exact at both ends, so a tween lands on its target to the bit.
float lerpExact(float a, float b, float e) { return a * (1.0f - e) + b * e; }
glm::vec3 lerpExact(glm::vec3 a, glm::vec3 b, float e) { return a * (1.0f - e) + b * e; }

}  // namespace

glm::vec3 TweenSystem::read(Channel channel, const Transform& t) {
  switch (channel) {
    case Channel::position: return t.position();
    case Channel::localPosition: return t.localPosition();
    case Channel::scale: return t.localScale();
    case Channel::rotation: return t.eulerAngles();
    case Channel::localRotation: return t.localEulerAngles();
  }
  return t.localPosition();
}

void TweenSystem::write(Channel channel, Transform& t, glm::vec3 v) {
  switch (channel) {
    case Channel::position: t.setPosition(v); break;
    case Channel::localPosition: t.setLocalPosition(v); break;
    case Channel::scale: t.setLocalScale(v); break;
    case Channel::rotation: t.setEulerAngles(v); break;
    case Channel::localRotation: t.setLocalEulerAngles(v); break;
  }
}

// The same steps as Transform::setPosition and setRotation, with the
// parent's inverse worked out once while the parent stands still.
void TweenSystem::place(const TransformTween& tw, Transform& t, glm::vec3 v) {
  if (tw.channel == Channel::position && t.parent()) {
    // The 1 in the fourth component makes the parent's translation count; with 0 only its rotation
    // and scale would.
    t.setLocalPosition(glm::vec3(inverseAbove(tw, t).matrix * glm::vec4(v, 1.0f)));
  } else if (tw.channel == Channel::rotation) {
    t.setLocalRotation(inverseAbove(tw, t).rotation * quatFromEuler(v));
  } else {
    write(tw.channel, t, v);
  }
}

// Keeps the inverse in the tween itself and works it out again when the parent or its world stamp
// differs. A stamp of 0 counts as nothing kept, so an object without a parent gets a fresh
// identity at each call.
const TweenSystem::ParentInverse& TweenSystem::inverseAbove(const TransformTween& tw, const Transform& t) {
  ParentInverse& above = tw.above;
  const Transform* parent = t.parent();
  const std::uint64_t stamp = parent ? parent->worldStamp() : 0;
  if (above.stamp != 0 && above.parent == parent && above.stamp == stamp) return above;
  above.parent = parent;
  above.stamp = stamp;
  above.matrix = parent ? parent->worldToLocal() : glm::mat4(1.0f);
  above.rotation = glm::inverse(parent ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return above;
}

// Reads the first part found, in the order renderer, graphic, text, whereas setAlpha writes to all
// of them: parts that began with different alphas follow the first. When none is left it answers
// with the end value.
float TweenSystem::FadeTween::alpha() const {
  if (MeshRenderer* r = renderer.get()) return r->material().color.a;
  if (Graphic* g = graphic.get()) return g->color.a;
  if (TextMesh* t = textMesh.get()) return t->color.a;
  return to;
}

void TweenSystem::FadeTween::setAlpha(float a) const {
  // The renderer's own material, so objects sharing one do not fade along.
  if (MeshRenderer* r = renderer.get()) r->material().color.a = a;
  if (Graphic* g = graphic.get()) g->color.a = a;
  if (TextMesh* t = textMesh.get()) t->color.a = a;
}

GameObject* TweenSystem::OwnedTween::target() const { return object.get(); }

// The tween hangs on the component and not just on the object: once the component is gone there is
// no target, and the tween ends.
GameObject* TweenSystem::ValueTween::target() const {
  Component* c = component.get();
  return c ? &c->gameObject() : nullptr;
}

TweenSystem::TweenSystem() {
  // Room set aside up front so that ordinary use does not allocate in mid-frame; the containers
  // can still grow beyond it.
  auto reserve = [](auto& pool) {
    pool.live.reserve(kReserve);
    pool.waiting.reserve(kReserve);
    pool.runs.reserve(kReserve);
  };
  reserve(transforms_);
  reserve(fades_);
  reserve(values_);
  slots_.reserve(kReserve);
  freeSlots_.reserve(kReserve);
  owners_.reserve(kReserve);
}

// Only marks the place as a gap. Erasing here would shift the tweens behind it while run() is
// walking them and would leave the indices in slots_ wrong. Value tweens own no handle, hence the
// check of the type.
template <class T, class R>
void TweenSystem::removeLive(Pool<T, R>& pool, std::size_t index) {
  T& tween = pool.live[index];
  if constexpr (std::is_base_of_v<OwnedTween, T>) release(tween);
  tween.timing.stopped = true;
  tween.timing.removed = true;
  pool.runs[index].run.live = Live::gap;
  ++pool.liveGaps;
}

template <class T>
void TweenSystem::sweepWaiting(std::vector<T>& list, std::size_t& gaps) {
  // Waits until at least a quarter of the list is gaps, so the cost of moving entries is spread
  // out: of 40 entries, 9 gaps stay and 10 are swept.
  if (gaps == 0 || gaps * 4 < list.size()) return;
  std::erase_if(list, [](const T& tween) { return tween.timing.removed; });
  gaps = 0;
}

// Closes the gaps in live and runs together, keeping their order, since the two must match index
// by index. It is called after the loop in run(), when no index is in use any more.
template <class T, class R>
void TweenSystem::sweep(Pool<T, R>& pool) {
  if (pool.liveGaps == 0 || pool.liveGaps * 4 < pool.live.size()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pool.live.size(); ++i) {
    if (pool.runs[i].run.live == Live::gap) continue;
    if (kept != i) {
      pool.live[kept] = std::move(pool.live[i]);
      pool.runs[kept] = pool.runs[i];
      if constexpr (std::is_base_of_v<OwnedTween, T>) {
        // The handle stays the same while the tween moves, so its slot has to learn the new index,
        // or claim() would stop a different tween.
        if (pool.live[kept].handle != kNoHandle) slots_[pool.live[kept].handle].index = static_cast<std::uint32_t>(kept);
      }
    }
    ++kept;
  }
  pool.live.erase(pool.live.begin() + static_cast<std::ptrdiff_t>(kept), pool.live.end());
  pool.runs.erase(pool.runs.begin() + static_cast<std::ptrdiff_t>(kept), pool.runs.end());
  pool.liveGaps = 0;
}

// Starts the tweens whose delay is over, before any tween of the family
// moves this frame, so each reads its start values as they stood when it
// started and a tween it replaces does not move once more.
template <class T, class R, class Begin>
void TweenSystem::admit(Pool<T, R>& pool, float deltaTime, Begin begin) {
  for (T& tw : pool.waiting) {
    if (tw.timing.removed) continue;
    GameObject* object = tw.timing.stopped ? nullptr : tw.target();
    // A waiting tween that was stopped, or whose object is gone or about to go, skips this block
    // and is dropped without having started.
    if (object && !object->destroyPending()) {
      if (!object->activeInHierarchy()) {
        // Moves the start along with the clock, so a delay does not run down while the object is
        // inactive.
        tw.timing.startAt += deltaTime;
        continue;
      }
      if (now_ < tw.timing.startAt) continue;
      // begin is told the index the tween is about to get, because claim() records it before the
      // push. A false answer means the tween is dropped.
      if (begin(tw, pool.live.size())) {
        pool.live.push_back(tw);
        pool.runs.push_back(runOf(tw, *object));
      }
    }
    // Waiting tweens own no handle; the one started handed its own over.
    tw.timing.removed = true;
    ++pool.waitingGaps;
  }
  sweepWaiting(pool.waiting, pool.waitingGaps);
}

// Looks at every run's target again, from `from` on: the SceneEpoch moved,
// so any of them may be gone, inactive or under another parent.
template <class T, class R>
void TweenSystem::check(Pool<T, R>& pool, std::size_t from) {
  for (std::size_t i = from; i < pool.live.size(); ++i) {
    Run& run = pool.runs[i].run;
    if (run.live == Live::gap) continue;
    const T& tw = pool.live[i];
    GameObject* object = tw.timing.stopped ? nullptr : tw.target();
    if (!object || object->destroyPending()) {
      run.live = Live::ending;
      continue;
    }
    // A held run keeps its place and goes on when its object is active again.
    run.live = object->activeInHierarchy() ? Live::running : Live::held;
    // Fetches the raw pointers anew; those taken before the scene changed may no longer be valid.
    retarget(pool.runs[i], tw, *object);
  }
}

template <class T, class R, class Apply>
void TweenSystem::run(Pool<T, R>& pool, float deltaTime, Apply apply) {
  std::uint64_t checked = SceneEpoch::now();
  // As long as the epoch stands still, the pointers and states from the last step hold, and the
  // whole check is skipped.
  if (pool.checkedAt != checked) check(pool, 0);
  bool checkedPart = false;  // only the runs after a change were checked again
  // By index: an on-update method may add tweens, which wait in `waiting`,
  // or stop some, which only marks them; whatever else it changes moves the
  // SceneEpoch, and the runs not yet stepped are checked again. Nothing it
  // does resizes `runs` or moves the clock, so both are read once.
  R* const runs = pool.runs.data();
  const std::size_t count = pool.runs.size();
  const double now = now_;
  for (std::size_t i = 0; i < count; ++i) {
    if (SceneEpoch::now() != checked) {
      checked = SceneEpoch::now();
      check(pool, i);
      checkedPart = true;
    }
    // The targets lie scattered over the heap; ask for them a few runs early.
    if (i + kPrefetch < count) prefetchTarget(runs[i + kPrefetch]);
    R& r = runs[i];
    switch (r.run.live) {
      case Live::running: break;
      // now has advanced by deltaTime too, so shifting the start by the same amount leaves the
      // elapsed time as it was.
      case Live::held: r.run.startAt += deltaTime; continue;
      // Removed without applying a value, which is why a stopped or replaced tween leaves its
      // object where it stands.
      case Live::ending: removeLive(pool, i); continue;
      case Live::gap: continue;
    }
    bool done = false;
    const float t = phase(now - r.run.startAt, r.run.time, r.run.loop, done);
    // Applied before the removal below, so a tween that is done still writes its end value.
    apply(r, pool.live[i], ease(r.run.ease, t));
    if (done) removeLive(pool, i);
  }
  // After a partial check the earlier runs have not been looked at again, so 0 is stored to make
  // the next step check from the front. A change made by the last run leaves checked behind the
  // epoch, with the same effect.
  pool.checkedAt = checkedPart ? 0 : checked;
  sweep(pool);
}

TweenSystem::Timing TweenSystem::timingOf(const GameObject& object, const char* op, float time, float delay,
                                          EaseType ease, LoopType loop) {
  requireSeconds(object, op, "time", time);
  requireSeconds(object, op, "delay", delay);
  // phase() treats a time of 0 as finished, so a loop without duration could not repeat.
  if (loop != LoopType::none && time <= 0.0f) fail(object, op, "a looping tween needs a time above 0");
  Timing t;
  // Counted from the game time of the frame it is made in, whether that is
  // before or after this frame's step.
  t.startAt = Engine::current().time().exactNow() + delay;
  t.time = time;
  t.ease = ease;
  t.loop = loop;
  return t;
}

// The arguments are checked before the object is touched, so a call that throws changes nothing.
// The tween joins the waiting list even without a delay and reads its start values when it is
// admitted.
void TweenSystem::add(GameObject& object, TransformOp op, const TweenArgs& args) {
  const char* name = opName(op);
  TransformTween tw;
  tw.timing = timingOf(object, name, args.time, args.delay, args.ease, args.loop);
  tw.object = Ref<GameObject>(object);
  // The bare address serves as a key for lookups and comparisons; whether the object still lives
  // is asked of the Ref.
  tw.id = &object;
  // Keeps the call as it was made, so that claim() can tell a repeat of it from a new order.
  tw.call = Call{.op = static_cast<std::uint8_t>(op), .isLocal = args.isLocal, .time = args.time,
                 .delay = args.delay, .ease = args.ease, .loop = args.loop};
  tw.call.axes = givenAxes(object, name, args, tw.call.values);
  // Axes left out are not written, so other code may move them while the tween runs.
  tw.axes = tw.call.axes;
  switch (op) {
    case TransformOp::moveTo:
    case TransformOp::moveFrom:
    case TransformOp::moveAdd:
      tw.kind = kindMove;
      tw.channel = args.isLocal ? Channel::localPosition : Channel::position;
      break;
    case TransformOp::scaleTo:
    case TransformOp::scaleFrom:
      tw.kind = kindScale;
      tw.channel = Channel::scale;
      break;
    case TransformOp::rotateTo:
      // All three angles are written, from the Euler angles read at the
      // start; read back one by one they could flip to an equal rotation.
      tw.kind = kindRotate;
      tw.channel = args.isLocal ? Channel::localRotation : Channel::rotation;
      tw.axes = kAllAxes;
      break;
  }
  if (op == TransformOp::moveFrom || op == TransformOp::scaleFrom) {
    Transform& t = object.transform();
    // The place to return to must be read before the jump overwrites it. The jump happens now,
    // even when the tween has a delay, and the way back covers all three axes because the whole
    // place was recorded.
    tw.to = read(tw.channel, t);
    write(tw.channel, t, mix(tw.to, tw.call.values, tw.call.axes));
    tw.axes = kAllAxes;
  }
  transforms_.waiting.push_back(std::move(tw));
}

void TweenSystem::add(GameObject& object, FadeOp op, const FadeArgs& args) {
  const char* name = opName(op);
  requireFinite(object, name, "alpha", args.alpha);
  FadeTween tw;
  tw.timing = timingOf(object, name, args.time, args.delay, args.ease, args.loop);
  tw.object = Ref<GameObject>(object);
  tw.id = &object;
  tw.kind = kindFade;
  // The alpha goes into values so that comparing two calls also tells fades to different alphas
  // apart.
  tw.call = Call{.op = static_cast<std::uint8_t>(op), .axes = 1, .values = {args.alpha, 0.0f, 0.0f},
                 .time = args.time, .delay = args.delay, .ease = args.ease, .loop = args.loop};
  tw.renderer = object.getComponent<MeshRenderer>();
  tw.graphic = object.getComponent<Graphic>();
  tw.textMesh = object.getComponent<TextMesh>();
  if (!tw.renderer && !tw.graphic && !tw.textMesh) fail(object, name, "it has no mesh renderer, image or text to fade");
  tw.to = args.alpha;
  if (op == FadeOp::fadeFrom) {
    // Read before setAlpha, which would otherwise make the end the same as the start.
    tw.to = tw.alpha();
    tw.setAlpha(args.alpha);
  }
  fades_.waiting.push_back(std::move(tw));
}

void TweenSystem::add(GameObject& object, const ValueArgs& args) {
  constexpr const char* name = "valueTo";
  requireFinite(object, name, "from", args.from);
  requireFinite(object, name, "to", args.to);
  ValueTween tw;
  tw.timing = timingOf(object, name, args.time, args.delay, args.ease, args.loop);
  if (args.onUpdate.empty()) fail(object, name, "no onUpdate method given");
  for (const auto& c : object.components()) {
    const Method* m = c->findMethod(args.onUpdate);
    // A method of that name that does not take a float is passed over, and the search goes on with
    // the next component; the first match wins.
    if (m && m->kind == Method::Kind::withFloat) {
      tw.component = Ref<Component>(c.get());
      // The method is looked up only here, and runOf reads it when the tween starts, so it has to
      // stay valid through the delay.
      tw.onUpdate = m;
      break;
    }
  }
  if (!tw.onUpdate)
    fail(object, name, "no component has a method \"" + std::string(args.onUpdate) + "\" taking a float");
  tw.id = &object;
  tw.from = args.from;
  tw.to = args.to;
  values_.waiting.push_back(std::move(tw));
}

// Marks tweens and removes none, so it can be called from an on-update method while a pool is
// running. Waiting ones are dropped at the next admit.
void TweenSystem::stop(const GameObject& object) {
  auto mark = [&](auto& pool) {
    for (auto& tw : pool.waiting)
      if (tw.id == &object) tw.timing.stopped = true;
    for (std::size_t i = 0; i < pool.live.size(); ++i) {
      if (pool.live[i].id != &object || pool.runs[i].run.live == Live::gap) continue;
      // Both marks are needed: Live::ending makes run() drop the tween, and stopped keeps check()
      // from setting it back to running.
      pool.live[i].timing.stopped = true;
      pool.runs[i].run.live = Live::ending;
    }
  };
  mark(transforms_);
  mark(fades_);
  mark(values_);
}

// Hands f the clock that counts for each tween: the timing of a waiting one, but the run record of
// a live one, whose timing is no longer read for stepping. Looping tweens are left out because
// they have no end.
template <class Pools, class F>
void TweenSystem::eachFiniteUnder(Pools& pool, const GameObject& root, F f) {
  auto under = [&root](const GameObject* target) { return target && target->isUnder(root); };
  for (auto& tw : pool.waiting)
    if (!tw.timing.stopped && !tw.timing.removed && tw.timing.loop == LoopType::none && under(tw.target()))
      f(tw.timing);
  for (std::size_t i = 0; i < pool.live.size(); ++i) {
    auto& run = pool.runs[i].run;
    if (run.live == Live::running || run.live == Live::held)
      if (run.loop == LoopType::none && under(pool.live[i].target())) f(run);
  }
}

void TweenSystem::hurry(const GameObject& root) {
  // Puts the start so far back that the run is over: at 20 seconds, a 2-second tween gets a start
  // of 17 or earlier. The extra second outweighs rounding, and min keeps a start from moving
  // later. A waiting tween loses its delay this way and can start and finish in one step.
  auto runOut = [this](auto& timing) { timing.startAt = std::min(timing.startAt, now_ - timing.time - 1.0); };
  eachFiniteUnder(transforms_, root, runOut);
  eachFiniteUnder(fades_, root, runOut);
  eachFiniteUnder(values_, root, runOut);
}

double TweenSystem::settleTime(const GameObject& root) const {
  double last = 0.0;
  // Includes what is left of a delay: at 20 seconds, a 2-second tween due at 21 settles in 3.
  // Starting from 0 keeps overdue tweens from giving a negative answer.
  auto latest = [&](const auto& timing) { last = std::max(last, timing.startAt + timing.time - now_); };
  eachFiniteUnder(transforms_, root, latest);
  eachFiniteUnder(fades_, root, latest);
  eachFiniteUnder(values_, root, latest);
  return last;
}

int TweenSystem::count(const GameObject& object) const { return countOf(&object); }

int TweenSystem::count() const { return countOf(nullptr); }

int TweenSystem::countOf(const GameObject* object) const {
  int n = 0;
  auto tally = [&](const auto& pool) {
    for (const auto* v : {&pool.live, &pool.waiting})
      for (const auto& tw : *v)
        if ((!object || tw.id == object) && !tw.timing.stopped && tw.target()) ++n;
  };
  tally(transforms_);
  tally(fades_);
  tally(values_);
  return n;
}

// The order matters: each pool admits before it runs, and values come last. A tween added by an
// on-update method therefore finds all three pools already admitted and waits for the next step.
void TweenSystem::step(float deltaTime) {
  now_ += deltaTime;
  admit(transforms_, deltaTime, [this](TransformTween& tw, std::size_t i) { return beginTransform(tw, i); });
  run(transforms_, deltaTime, [](TransformRun& r, const TransformTween& tw, float e) {
    const glm::vec3 v = lerpExact(r.from, r.to, e);
    Transform& t = *r.transform;
    // Reads the object's current value for the axes the tween does not own and changes only the
    // others. An object without a parent takes the short way, as its local and world positions are
    // the same.
    if (r.axes != kAllAxes) place(tw, t, mix(read(r.channel, t), v, r.axes));
    else if (r.rooted && r.channel == Channel::position) t.setLocalPosition(v);
    else place(tw, t, v);
  });
  admit(fades_, deltaTime, [this](FadeTween& tw, std::size_t i) { return beginFade(tw, i); });
  run(fades_, deltaTime,
      [](FadeRun& r, const FadeTween& tw, float e) { tw.setAlpha(lerpExact(r.from, r.to, e)); });
  // Value tweens make no claim, so several can run on one object side by side.
  admit(values_, deltaTime, [](ValueTween&, std::size_t) { return true; });
  run(values_, deltaTime, [](ValueRun& r, const ValueTween&, float e) {
    r.onUpdate(*r.component, lerpExact(r.from, r.to, e));
  });
}

bool TweenSystem::beginTransform(TransformTween& tw, std::size_t index) {
  // Claims first: a rival of the same kind is stopped before it moves again, and the start read
  // next is where it left the object.
  if (!claim(tw, false, index)) return false;
  tw.from = read(tw.channel, tw.object->transform());
  const Call& c = tw.call;
  switch (static_cast<TransformOp>(c.op)) {
    case TransformOp::moveTo:
    case TransformOp::scaleTo:
      tw.to = mix(tw.from, c.values, c.axes);
      break;
    case TransformOp::moveAdd:
      // No mix is needed for axes left out, because tw.axes keeps the run from writing them.
      tw.to = tw.from + c.values;
      break;
    case TransformOp::rotateTo:
      // The short way round: from 350 to 10 degrees turns through 0.
      tw.to = tw.from;
      for (int a = 0; a < 3; ++a)
        if (c.axes & (1 << a)) tw.to[a] = tw.from[a] + deltaAngle(tw.from[a], c.values[a]);
      break;
    case TransformOp::moveFrom:
    case TransformOp::scaleFrom:
      break;  // back to the place recorded at the call
  }
  return true;
}

bool TweenSystem::beginFade(FadeTween& tw, std::size_t index) {
  if (!claim(tw, true, index)) return false;
  tw.from = tw.alpha();
  return true;
}

// Makes the tween the only one of its kind on its object. It returns false when the running one
// came from an identical call, so repeating a call does not restart the motion.
bool TweenSystem::claim(OwnedTween& tw, bool fade, std::size_t index) {
  // Needs one kNoHandle for each kind; an entry left out would be 0, which is the first handle
  // newHandle gives out.
  static constexpr std::array<std::uint32_t, kindCount> none{kNoHandle, kNoHandle, kNoHandle, kNoHandle};
  std::uint32_t& owner = owners_.try_emplace(tw.id, none).first->second[tw.kind];
  if (owner != kNoHandle) {
    OwnedTween& running = at(slots_[owner]);
    // A running one of a destroyed object that stood at this address is no rival.
    if (!running.timing.stopped && running.object.get() == tw.object.get()) {
      if (running.call == tw.call) return false;
      running.timing.stopped = true;
      runAt(slots_[owner]).live = Live::ending;
    }
  }
  // The replaced tween keeps its old handle until it is removed, so the new one needs a handle of
  // its own.
  owner = newHandle();
  slots_[owner] = Slot{fade, static_cast<std::uint32_t>(index)};
  tw.handle = owner;
  return true;
}

// A handle is an index into slots_. Freed ones are used again first, so slots_ grows only as far
// as the most handles held at once.
std::uint32_t TweenSystem::newHandle() {
  if (freeSlots_.empty()) {
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  const std::uint32_t h = freeSlots_.back();
  freeSlots_.pop_back();
  return h;
}

void TweenSystem::release(OwnedTween& tw) {
  if (tw.handle == kNoHandle) return;
  auto it = owners_.find(tw.id);
  // A tween that was replaced no longer holds the entry, and clearing it then would cut off its
  // successor. Its handle is given back below in either case.
  if (it != owners_.end() && it->second[tw.kind] == tw.handle) {
    it->second[tw.kind] = kNoHandle;
    bool empty = true;
    for (std::uint32_t h : it->second) empty = empty && h == kNoHandle;
    // Drops the entry once no kind is in use, so the map does not collect objects that have come
    // and gone.
    if (empty) owners_.erase(it);
  }
  freeSlots_.push_back(tw.handle);
  tw.handle = kNoHandle;
}

// The reference holds only until the pool's live list grows or is swept; claim() is done with it
// before admit pushes.
TweenSystem::OwnedTween& TweenSystem::at(Slot slot) {
  if (slot.fade) return fades_.live[slot.index];
  return transforms_.live[slot.index];
}

TweenSystem::Run& TweenSystem::runAt(Slot slot) {
  if (slot.fade) return fades_.runs[slot.index].run;
  return transforms_.runs[slot.index].run;
}

// Copies what each frame needs into the small record. From here on the start time is kept in the
// run, and the one in the tween goes stale.
TweenSystem::TransformRun TweenSystem::runOf(const TransformTween& tw, GameObject& object) {
  TransformRun r;
  r.run = {tw.timing.startAt, tw.timing.time, tw.timing.ease, tw.timing.loop, Live::running};
  r.axes = tw.axes;
  r.channel = tw.channel;
  r.from = tw.from;
  r.to = tw.to;
  retarget(r, tw, object);
  return r;
}

TweenSystem::FadeRun TweenSystem::runOf(const FadeTween& tw, GameObject&) {
  return {{tw.timing.startAt, tw.timing.time, tw.timing.ease, tw.timing.loop, Live::running}, tw.from, tw.to};
}

TweenSystem::ValueRun TweenSystem::runOf(const ValueTween& tw, GameObject& object) {
  ValueRun r;
  r.run = {tw.timing.startAt, tw.timing.time, tw.timing.ease, tw.timing.loop, Live::running};
  r.from = tw.from;
  r.to = tw.to;
  r.onUpdate = tw.onUpdate->withFloat;
  retarget(r, tw, object);
  return r;
}

// Keeps bare pointers for speed; they hold until the SceneEpoch moves, and check() then calls this
// again.
void TweenSystem::retarget(TransformRun& r, const TransformTween&, GameObject& object) {
  r.transform = &object.transform();
  r.rooted = object.parent() == nullptr;
}

// Fades write through the Refs in the tween, so there is no pointer to renew, but check() calls
// retarget for every family.
void TweenSystem::retarget(FadeRun&, const FadeTween&, GameObject&) {}

void TweenSystem::retarget(ValueRun& r, const ValueTween& tw, GameObject&) { r.component = tw.component.get(); }

}  // namespace eng
