#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/physics/aabb.h"
#include "engine/physics/pair_set.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/world_shape.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// Trigger contacts, line tests and rigid bodies. Colliders and bodies join
// while they are enabled on an active object and leave when they stop.
//
// Contacts: each step finds every pair of colliders, at least one of them a
// trigger, that touch, and reports a pair that did not touch at the previous
// step once, to the trigger's side (both sides when both are triggers).
// Colliders of one object never touch each other. New pairs are reported in
// the order their colliders joined. The broad phase sweeps bounds sorted
// along x, the line the fight is played on, so the cost grows with the
// number of colliders and the pairs that really are close.
class Physics {
 public:
  Physics() = default;
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Moves rigid bodies by the scaled frame time, then reports the triggers
  // that began to touch another collider, from the poses as they are now.
  void step();

  // The nearest collider the segment from `from` to `to` enters. Triggers
  // are skipped unless asked for, and so is any collider the segment starts
  // inside (a fighter looking out of its own body). While nothing has moved
  // or joined since the step, the shapes it placed are tested, and only
  // those whose bounds the line crosses; a collider's own size and centre
  // are taken as they stood at the step.
  std::optional<RaycastHit> linecast(glm::vec3 from, glm::vec3 to, bool hitTriggers = false) const;
  std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool hitTriggers = false) const;

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 gravity) { gravity_ = gravity; }
  // Pairs touching at the last step.
  std::size_t contactCount() const { return touching_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Slot {
    Collider* collider = nullptr;  // null while the slot is free
    const GameObject* owner = nullptr;
    std::uint64_t order = 0;  // when the collider joined
    WorldShape shape;
  };
  struct Proxy {
    Aabb box;
    const GameObject* owner = nullptr;
    std::uint32_t slot = 0;
    bool trigger = false;
  };
  struct Side {
    std::uint32_t slot;
    std::uint64_t order;
    bool trigger;
  };
  struct Entered {
    Side first;  // the one that joined first
    Side second;
  };

  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);

  void moveBodies(float dt);
  void refreshProxies();
  void sortProxies();
  void findContacts();
  void deliver(const Side& trigger, const Side& other);
  bool live(const Side& side) const;
  // The shapes placed by the step are those of the colliders as they stand.
  bool placedShapesCurrent() const { return placed_ && placedAt_ == Transform::changeCount(); }
  // Keeps the slot's hit when it is nearer than `best` (the earlier joined at equal distance).
  static void nearer(const Slot& s, const WorldShape& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance,
                     std::optional<RaycastHit>& best, std::uint64_t& bestOrder);
  // Asks for a slot's collider and object a few turns before they are read.
  void prefetch(const Slot& slot) const;

  std::vector<Slot> slots_;
  // Slots left during or after the last contact search; they are reused
  // only once a search has run without them, so a newcomer never inherits
  // the contacts of the collider that held its slot before.
  std::vector<std::uint32_t> retiredSlots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Proxy> proxies_;  // sorted by box.min.x after each refresh
  std::size_t unsortedProxies_ = 0;
  bool slotsLeft_ = false;
  PairSet touching_;
  PairSet searching_;
  std::vector<Entered> entered_;
  std::vector<Rigidbody*> bodies_;
  std::uint64_t nextOrder_ = 1;
  // Transform::changeCount() when the shapes were placed; false once a
  // collider joined after that.
  std::uint64_t placedAt_ = 0;
  bool placed_ = false;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace eng
