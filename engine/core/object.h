#pragma once

#include <memory>

#include "engine/core/scene_epoch.h"

namespace eng {

// Base of everything a reference can point at: scene objects and components.
// Each instance carries a liveness token; references hold a weak view of it,
// so they read as empty the moment the instance is freed.
class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)) {}
  // A copy is a new object with its own identity.
  Object(const Object&) : alive_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { SceneEpoch::advance(); }

  std::weak_ptr<const void> aliveToken() const { return alive_; }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace eng
