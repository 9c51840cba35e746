#pragma once

#include <cstddef>
#include <new>

#include "engine/core/live_table.h"
#include "engine/core/scene_epoch.h"

namespace eng {

// Base of everything a reference can point at: scene objects and components.
// Each instance holds a slot of the live table; references remember it, so
// they read as empty the moment the instance is freed.
class Object {
 public:
  Object() : live_(LiveTable::claim()) {}
  // A copy is a new object with its own identity.
  Object(const Object&) : live_(LiveTable::claim()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() {
    LiveTable::release(live_);
    SceneEpoch::advance();
  }

  LiveTable::Token liveToken() const { return live_; }

  // Scene objects and components live in the object pool; a class aligned
  // beyond its places is left to the general heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* at, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* at, std::size_t size, std::align_val_t align) noexcept;

 private:
  LiveTable::Token live_;
};

}  // namespace eng
