#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class RefBase;

// While a hierarchy is copied (templates, instantiate), every reference copied
// along registers here; once the whole copy exists, references that pointed
// into the original are moved to the matching object of the copy.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* active();
  void track(RefBase& ref) { refs_.push_back(&ref); }
  void map(const Object& original, Object& copy) { map_[&original] = &copy; }
  // Points every tracked reference into the copy where it can.
  void resolve();

 private:
  std::unordered_map<const Object*, Object*> map_;
  std::vector<RefBase*> refs_;
  CloneContext* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target) : target_(target), live_(target ? target->liveToken() : LiveTable::Token{}) {}
  RefBase(const RefBase& other) : target_(other.target_), live_(other.live_) {
    if (CloneContext* ctx = CloneContext::active()) ctx->track(*this);
  }
  RefBase& operator=(const RefBase&) = default;

  Object* object() const { return LiveTable::alive(live_) ? target_ : nullptr; }
  // Whether it was last aimed at `target`, alive or not, without a look at
  // the live table: one found alive stays so while the SceneEpoch stands.
  bool aimsAt(const Object* target) const { return target_ == target; }
  void retarget(Object* target) {
    target_ = target;
    live_ = target ? target->liveToken() : LiveTable::Token{};
  }

 private:
  Object* target_ = nullptr;
  LiveTable::Token live_;
};

// A handle to a scene object or component. It never dangles: once the target
// is destroyed it reads as empty.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  Ref(T& target) : RefBase(&target) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : RefBase(other.get()) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T& deref() const {
    T* target = get();
    if (!target) throw std::logic_error("use of an empty or destroyed reference");
    return *target;
  }
};

}  // namespace eng
