/*
 * Runs each step in a fixed order: move bodies, rebuild world shapes and bounds, sort the bounds
 * along x, sweep them for touching pairs, then call the trigger handlers. Slots hold a collider's
 * shape and join number, while proxies are compact records for the sweep that refer back by slot
 * number. Ray tests reuse the placed shapes until a transform changes or a collider joins, and
 * after that rebuild each shape from its collider.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/overlap.h"
#include "engine/physics/ray_test.h"
#include "engine/physics/rigidbody.h"

namespace eng {

namespace {

// Past this many newcomers a full sort beats sliding each one into place.
constexpr std::size_t insertionSortLimit = 32;
constexpr float nowhere = std::numeric_limits<float>::infinity();
// Colliders asked for ahead of their turn in a walk over all of them.
constexpr std::size_t kAhead = 8;

}  // namespace

// Clears the back pointers, so a body that outlives the physics does not call remove on it from
// its own destructor.
Physics::~Physics() {
  for (Slot& s : slots_)
    if (s.collider) s.collider->physics_ = nullptr;
  for (Rigidbody* b : bodies_) b->physics_ = nullptr;
}

void Physics::add(Collider& collider) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].collider = &collider;
  slots_[slot].owner = &collider.gameObject();
  // Join numbers are not reused, so a slot number together with its order tells a collider from a
  // later one in the same slot.
  slots_[slot].order = nextOrder_++;
  collider.physics_ = this;
  collider.slot_ = slot;
  // The box has no real bounds until the next refresh, so placed_ is cleared to send ray tests to
  // the colliders themselves.
  proxies_.push_back(Proxy{{}, &collider.gameObject(), slot, collider.isTrigger});
  ++unsortedProxies_;
  placed_ = false;
}

// The proxy is left for the next refresh to erase; until then ray tests pass over it because its
// slot's collider is null.
void Physics::remove(Collider& collider) {
  slots_[collider.slot_].collider = nullptr;
  slots_[collider.slot_].owner = nullptr;
  retiredSlots_.push_back(collider.slot_);
  collider.physics_ = nullptr;
  slotsLeft_ = true;
}

void Physics::add(Rigidbody& body) {
  bodies_.push_back(&body);
  body.physics_ = this;
}

void Physics::remove(Rigidbody& body) {
  std::erase(bodies_, &body);
  body.physics_ = nullptr;
}

void Physics::step() {
  const float dt = time().deltaTime();
  // When dt is 0 the bodies stay put and keep their pending forces, but contacts are still
  // searched.
  if (dt > 0.0f) moveBodies(dt);
  refreshProxies();
  sortProxies();
  findContacts();
  // The search has just rebuilt touching_ without the retired slots, so no pair key names them and
  // they can be reused. Slots retired by the handlers below wait for the next step.
  freeSlots_.insert(freeSlots_.end(), retiredSlots_.begin(), retiredSlots_.end());
  retiredSlots_.clear();
  // Handlers may switch colliders off, deactivate or destroy objects, or add
  // colliders: each delivery checks that both sides are still there.
  for (std::size_t i = 0; i < entered_.size(); ++i) {
    const Entered e = entered_[i];
    if (e.first.trigger) deliver(e.first, e.second);
    if (e.second.trigger) deliver(e.second, e.first);
  }
}

void Physics::moveBodies(float dt) {
  for (Rigidbody* body : bodies_) body->integrate(dt, gravity_);
}

void Physics::refreshProxies() {
  if (slotsLeft_) {
    // A retired slot is not reused before this runs, so a null collider reliably marks a proxy
    // whose collider has left.
    std::erase_if(proxies_, [&](const Proxy& p) { return slots_[p.slot].collider == nullptr; });
    slotsLeft_ = false;
  }
  const std::size_t count = proxies_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) prefetch(slots_[proxies_[i + kAhead].slot]);
    Proxy& p = proxies_[i];
    Slot& s = slots_[p.slot];
    s.shape = s.collider->worldShape();
    p.box = s.shape.bounds();
    // A pose gone to NaN sorts last and meets nothing, instead of upsetting the sort.
    if (!(p.box.min.x <= p.box.max.x)) p.box = Aabb{glm::vec3(nowhere), glm::vec3(-nowhere)};
    p.trigger = s.collider->isTrigger;
  }
  placedAt_ = Transform::changeCount();
  placed_ = true;
}

void Physics::sortProxies() {
  auto byMinX = [](const Proxy& a, const Proxy& b) { return a.box.min.x < b.box.min.x; };
  if (unsortedProxies_ > insertionSortLimit) {
    std::sort(proxies_.begin(), proxies_.end(), byMinX);
  } else {
    // Fighters move little between frames: the order is nearly kept.
    for (std::size_t i = 1; i < proxies_.size(); ++i) {
      const Proxy p = proxies_[i];
      std::size_t j = i;
      // Larger neighbours shift right while p is held aside: for min x of 1, 4, 2, the 4 moves to
      // third place and the 2 takes the second.
      for (; j > 0 && byMinX(p, proxies_[j - 1]); --j) proxies_[j] = proxies_[j - 1];
      proxies_[j] = p;
    }
  }
  unsortedProxies_ = 0;
}

void Physics::findContacts() {
  searching_.clear();
  entered_.clear();
  const std::size_t n = proxies_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Proxy& a = proxies_[i];
    // The boxes are sorted by min.x, so the first one starting past a's max.x ends the walk. With
    // a spanning 0 to 2, a box starting at 2 is still tested and one at 2.5 stops it.
    for (std::size_t j = i + 1; j < n && proxies_[j].box.min.x <= a.box.max.x; ++j) {
      const Proxy& b = proxies_[j];
      if ((!a.trigger && !b.trigger) || a.owner == b.owner || !a.box.overlaps(b.box)) continue;
      const Slot& sa = slots_[a.slot];
      const Slot& sb = slots_[b.slot];
      if (!shapesOverlap(sa.shape, sb.shape)) continue;
      const std::uint64_t key = PairSet::key(a.slot, b.slot);
      // The sweep meets each pair of proxies once, so the key is new to searching_, as insert
      // requires.
      searching_.insert(key);
      if (touching_.contains(key)) continue;
      Side first{a.slot, sa.order, a.trigger};
      Side second{b.slot, sb.order, b.trigger};
      // Sweep order depends on positions, so the sides are put in join order to make the reporting
      // order independent of where the colliders stand.
      if (second.order < first.order) std::swap(first, second);
      entered_.push_back({first, second});
    }
  }
  // The previous contacts move to searching_, which the next search clears, so both tables keep
  // their memory.
  std::swap(touching_, searching_);
  std::sort(entered_.begin(), entered_.end(), [](const Entered& x, const Entered& y) {
    return x.first.order != y.first.order ? x.first.order < y.first.order : x.second.order < y.second.order;
  });
}

bool Physics::live(const Side& side) const {
  const Slot& s = slots_[side.slot];
  return s.collider && s.order == side.order;
}

void Physics::deliver(const Side& trigger, const Side& other) {
  // A handler may remove either collider or change the component list, so both sides, the object
  // and the list size are looked up afresh before each call.
  for (std::size_t k = 0;; ++k) {
    if (!live(trigger) || !live(other)) return;
    GameObject& object = slots_[trigger.slot].collider->gameObject();
    if (k >= object.components().size()) return;
    Component& c = *object.components()[k];
    if (c.isActiveAndEnabled()) c.onTriggerEnter(*slots_[other.slot].collider);
  }
}

// The slot must be in use, because owner is dereferenced; callers either walk proxies just cleared
// of departed colliders or check the collider first.
void Physics::prefetch(const Slot& slot) const {
  __builtin_prefetch(slot.collider);
  __builtin_prefetch(reinterpret_cast<const char*>(slot.collider) + 64);
  slot.owner->prefetch();
}

std::optional<RaycastHit> Physics::linecast(glm::vec3 from, glm::vec3 to, bool hitTriggers) const {
  return raycast(from, to - from, glm::length(to - from), hitTriggers);
}

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           bool hitTriggers) const {
  const float length = glm::length(direction);
  // A direction too short to normalise gives no hit, so a linecast between equal points finds
  // nothing. The negated comparison also turns away a NaN distance.
  if (length < 1e-9f || !(maxDistance >= 0.0f)) return std::nullopt;
  const glm::vec3 dir = direction / length;
  std::optional<RaycastHit> best;
  std::uint64_t bestOrder = 0;
  // The nearest hit, the earlier joined at equal distance, whatever the
  // order the colliders are tested in.
  if (placedShapesCurrent()) {
    for (const Proxy& p : proxies_) {
      if (!p.box.mayBeCrossed(origin, dir, best ? best->distance : maxDistance)) continue;
      const Slot& s = slots_[p.slot];
      // isTrigger is read from the collider rather than the proxy, so a change made since the step
      // counts at once.
      if (s.collider && (hitTriggers || !s.collider->isTrigger))
        nearer(s, s.shape, origin, dir, maxDistance, best, bestOrder);
    }
    return best;
  }
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count && slots_[i + kAhead].collider) prefetch(slots_[i + kAhead]);
    const Slot& s = slots_[i];
    if (s.collider && (hitTriggers || !s.collider->isTrigger))
      nearer(s, s.collider->worldShape(), origin, dir, maxDistance, best, bestOrder);
  }
  return best;
}

void Physics::nearer(const Slot& s, const WorldShape& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance,
                     std::optional<RaycastHit>& best, std::uint64_t& bestOrder) {
  const std::optional<float> t = rayEntry(shape, origin, dir, best ? best->distance : maxDistance);
  // At equal distance 5, a collider with join number 2 replaces one with number 7, but not the
  // other way round.
  if (!t || (best && (*t > best->distance || (*t == best->distance && s.order > bestOrder)))) return;
  best = RaycastHit{s.collider, origin + dir * *t, *t};
  bestOrder = s.order;
}

}  // namespace eng
