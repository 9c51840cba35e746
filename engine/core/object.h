#pragma once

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

 private:
  LiveTable::Token live_;
};

}  // namespace eng
