#include "engine/tween/tween_system.h"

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

constexpr std::uint8_t kAllAxes = 7;
constexpr std::size_t kReserve = 256;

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
  if (!std::isfinite(value) || value < 0.0f)
    fail(object, op, std::string(field) + " is " + std::to_string(value) + "; it must be 0 or more seconds");
}

// The axes given, a bit each, with their values.
std::uint8_t givenAxes(const GameObject& object, const char* op, const TweenArgs& args, glm::vec3& values) {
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

glm::vec3 mix(glm::vec3 base, glm::vec3 value, std::uint8_t axes) {
  for (int a = 0; a < 3; ++a)
    if (axes & (1 << a)) base[a] = value[a];
  return base;
}

// Normalised time of a run `elapsed` seconds in; `done` once a run that does
// not loop is over.
float phase(double elapsed, float time, LoopType loop, bool& done) {
  if (time <= 0.0f) {
    done = true;
    return 1.0f;
  }
  const double x = elapsed / time;
  switch (loop) {
    case LoopType::loop:
      return static_cast<float>(x - std::floor(x));
    case LoopType::pingPong: {
      const double c = x - 2.0 * std::floor(x * 0.5);
      return static_cast<float>(c <= 1.0 ? c : 2.0 - c);
    }
    case LoopType::none:
      break;
  }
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

glm::vec3 TweenSystem::TransformTween::read(const Transform& t) const {
  switch (channel) {
    case Channel::position: return t.position();
    case Channel::localPosition: return t.localPosition();
    case Channel::scale: return t.localScale();
    case Channel::rotation: return t.eulerAngles();
    case Channel::localRotation: return t.localEulerAngles();
  }
  return t.localPosition();
}

void TweenSystem::TransformTween::write(Transform& t, glm::vec3 v) const {
  switch (channel) {
    case Channel::position: t.setPosition(v); break;
    case Channel::localPosition: t.setLocalPosition(v); break;
    case Channel::scale: t.setLocalScale(v); break;
    case Channel::rotation: t.setEulerAngles(v); break;
    case Channel::localRotation: t.setLocalEulerAngles(v); break;
  }
}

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

GameObject* TweenSystem::ValueTween::target() const {
  Component* c = component.get();
  return c ? &c->gameObject() : nullptr;
}

TweenSystem::TweenSystem() {
  for (auto* v : {&transforms_.live, &transforms_.waiting}) v->reserve(kReserve);
  for (auto* v : {&fades_.live, &fades_.waiting}) v->reserve(kReserve);
  for (auto* v : {&values_.live, &values_.waiting}) v->reserve(kReserve);
  slots_.reserve(kReserve);
  freeSlots_.reserve(kReserve);
  owners_.reserve(kReserve);
}

template <class T>
void TweenSystem::remove(T& tween, std::size_t& gaps) {
  if constexpr (std::is_base_of_v<OwnedTween, T>) release(tween);
  tween.timing.stopped = true;
  tween.timing.removed = true;
  ++gaps;
}

template <class T>
void TweenSystem::sweep(std::vector<T>& list, std::size_t& gaps) {
  if (gaps == 0 || gaps * 4 < list.size()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].timing.removed) continue;
    if (kept != i) {
      list[kept] = std::move(list[i]);
      if constexpr (std::is_base_of_v<OwnedTween, T>) {
        if (list[kept].handle != kNoHandle) slots_[list[kept].handle].index = static_cast<std::uint32_t>(kept);
      }
    }
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
  gaps = 0;
}

// Starts the tweens whose delay is over, before any tween of the family
// moves this frame, so each reads its start values as they stood when it
// started and a tween it replaces does not move once more.
template <class T, class Begin>
void TweenSystem::admit(Pool<T>& pool, float deltaTime, Begin begin) {
  for (T& tw : pool.waiting) {
    if (tw.timing.removed) continue;
    GameObject* object = tw.timing.stopped ? nullptr : tw.target();
    if (object && !object->destroyPending()) {
      if (!object->activeInHierarchy()) {
        tw.timing.startAt += deltaTime;
        continue;
      }
      if (now_ < tw.timing.startAt) continue;
      if (begin(tw, pool.live.size())) pool.live.push_back(tw);
    }
    // Waiting tweens own no handle; the one started handed its own over.
    tw.timing.removed = true;
    ++pool.waitingGaps;
  }
  sweep(pool.waiting, pool.waitingGaps);
}

template <class T, class Apply>
void TweenSystem::run(Pool<T>& pool, float deltaTime, Apply apply) {
  // By index: an on-update method may add tweens, which wait in `waiting`,
  // or stop some, which only marks them.
  for (std::size_t i = 0; i < pool.live.size(); ++i) {
    T& tw = pool.live[i];
    if (tw.timing.removed) continue;
    GameObject* object = tw.timing.stopped ? nullptr : tw.target();
    if (!object || object->destroyPending()) {
      remove(tw, pool.liveGaps);
      continue;
    }
    if (!object->activeInHierarchy()) {
      tw.timing.startAt += deltaTime;
      continue;
    }
    bool done = false;
    const float t = phase(now_ - tw.timing.startAt, tw.timing.time, tw.timing.loop, done);
    apply(tw, *object, ease(tw.timing.ease, t));
    if (done) remove(pool.live[i], pool.liveGaps);
  }
  sweep(pool.live, pool.liveGaps);
}

TweenSystem::Timing TweenSystem::timingOf(const GameObject& object, const char* op, float time, float delay,
                                          EaseType ease, LoopType loop) {
  requireSeconds(object, op, "time", time);
  requireSeconds(object, op, "delay", delay);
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

void TweenSystem::add(GameObject& object, TransformOp op, const TweenArgs& args) {
  const char* name = opName(op);
  TransformTween tw;
  tw.timing = timingOf(object, name, args.time, args.delay, args.ease, args.loop);
  tw.object = Ref<GameObject>(object);
  tw.id = &object;
  tw.call = Call{.op = static_cast<std::uint8_t>(op), .isLocal = args.isLocal, .time = args.time,
                 .delay = args.delay, .ease = args.ease, .loop = args.loop};
  tw.call.axes = givenAxes(object, name, args, tw.call.values);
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
    tw.to = tw.read(t);
    tw.write(t, mix(tw.to, tw.call.values, tw.call.axes));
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
  tw.call = Call{.op = static_cast<std::uint8_t>(op), .axes = 1, .values = {args.alpha, 0.0f, 0.0f},
                 .time = args.time, .delay = args.delay, .ease = args.ease, .loop = args.loop};
  tw.renderer = object.getComponent<MeshRenderer>();
  tw.graphic = object.getComponent<Graphic>();
  tw.textMesh = object.getComponent<TextMesh>();
  if (!tw.renderer && !tw.graphic && !tw.textMesh) fail(object, name, "it has no mesh renderer, image or text to fade");
  tw.to = args.alpha;
  if (op == FadeOp::fadeFrom) {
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
    if (m && m->kind == Method::Kind::withFloat) {
      tw.component = Ref<Component>(c.get());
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

void TweenSystem::stop(const GameObject& object) {
  auto mark = [&](auto& pool) {
    for (auto* v : {&pool.live, &pool.waiting})
      for (auto& tw : *v)
        if (tw.id == &object) tw.timing.stopped = true;
  };
  mark(transforms_);
  mark(fades_);
  mark(values_);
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

void TweenSystem::step(float deltaTime) {
  now_ += deltaTime;
  admit(transforms_, deltaTime, [this](TransformTween& tw, std::size_t i) { return beginTransform(tw, i); });
  run(transforms_, deltaTime, [](TransformTween& tw, GameObject& object, float e) {
    const glm::vec3 v = lerpExact(tw.from, tw.to, e);
    Transform& t = object.transform();
    tw.write(t, tw.axes == kAllAxes ? v : mix(tw.read(t), v, tw.axes));
  });
  admit(fades_, deltaTime, [this](FadeTween& tw, std::size_t i) { return beginFade(tw, i); });
  run(fades_, deltaTime, [](FadeTween& tw, GameObject&, float e) { tw.setAlpha(lerpExact(tw.from, tw.to, e)); });
  admit(values_, deltaTime, [](ValueTween&, std::size_t) { return true; });
  run(values_, deltaTime, [](ValueTween& tw, GameObject&, float e) {
    tw.onUpdate->withFloat(*tw.component, lerpExact(tw.from, tw.to, e));
  });
}

bool TweenSystem::beginTransform(TransformTween& tw, std::size_t index) {
  if (!claim(tw, false, index)) return false;
  tw.from = tw.read(tw.object->transform());
  const Call& c = tw.call;
  switch (static_cast<TransformOp>(c.op)) {
    case TransformOp::moveTo:
    case TransformOp::scaleTo:
      tw.to = mix(tw.from, c.values, c.axes);
      break;
    case TransformOp::moveAdd:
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

bool TweenSystem::claim(OwnedTween& tw, bool fade, std::size_t index) {
  static constexpr std::array<std::uint32_t, kindCount> none{kNoHandle, kNoHandle, kNoHandle, kNoHandle};
  std::uint32_t& owner = owners_.try_emplace(tw.id, none).first->second[tw.kind];
  if (owner != kNoHandle) {
    OwnedTween& running = at(slots_[owner]);
    // A running one of a destroyed object that stood at this address is no rival.
    if (!running.timing.stopped && running.object.get() == tw.object.get()) {
      if (running.call == tw.call) return false;
      running.timing.stopped = true;
    }
  }
  owner = newHandle();
  slots_[owner] = Slot{fade, static_cast<std::uint32_t>(index)};
  tw.handle = owner;
  return true;
}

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
  if (it != owners_.end() && it->second[tw.kind] == tw.handle) {
    it->second[tw.kind] = kNoHandle;
    bool empty = true;
    for (std::uint32_t h : it->second) empty = empty && h == kNoHandle;
    if (empty) owners_.erase(it);
  }
  freeSlots_.push_back(tw.handle);
  tw.handle = kNoHandle;
}

TweenSystem::OwnedTween& TweenSystem::at(Slot slot) {
  if (slot.fade) return fades_.live[slot.index];
  return transforms_.live[slot.index];
}

}  // namespace eng
