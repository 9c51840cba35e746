#pragma once

#include <memory>
#include <string>

namespace eng {

class GameObject;
class Scene;

// A template object hierarchy that lives outside every scene: its hooks never
// run. Scenes copy it with instantiate. Copies of a component that holds a
// Prefab share the same template.
class Prefab {
 public:
  Prefab() = default;
  static Prefab create(std::string name);

  GameObject& root() const;
  explicit operator bool() const { return static_cast<bool>(holder_); }

 private:
  struct Holder;
  std::shared_ptr<Holder> holder_;
};

}  // namespace eng
