#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

// A node of a scene: name, tag, active flag, transform, children and
// components. Objects own their children and components; the scene owns the
// roots. Create objects through Scene::createObject or createChild.
class GameObject : public Object {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  GameObject* parent() const { return parent_; }
  // This object is `root` or lies somewhere under it.
  bool isUnder(const GameObject& root) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& createChild(std::string name);
  // Child by name, or by a path of names separated by '/'; inactive ones too.
  GameObject* find(std::string_view path) const;
  // Moves this object under `parent` (nullptr: to the root of its scene).
  void setParent(GameObject* parent, bool worldPositionStays = true);
  // The full path from the scene root, for messages and the state dump.
  std::string path() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (T* t = as<T>(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (T* t = as<T>(*c)) found.push_back(t);
    return found;
  }
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->getComponentsInChildren<T>(out, includeInactive);
  }
  // This object first, then each ancestor.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // Counts the components ever added to any object: with SceneEpoch, a
  // pointer found to another object's component stands while neither moved.
  static std::uint64_t attachments() { return attachments_; }

  // Asks the memory for this object's fields (flags, parent, transform)
  // ahead of a loop over many objects that lie scattered over the heap.
  void prefetch() const {
    for (std::size_t at = 0; at < kHotBytes; at += 64) __builtin_prefetch(reinterpret_cast<const char*>(this) + at);
  }

  // Copies this hierarchy (objects and components) into `scene` at a world
  // pose; references inside the copy point into the copy.
  GameObject& cloneInto(Scene& scene, GameObject* parent, glm::vec3 position, glm::quat rotation) const;

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  void attach(std::unique_ptr<Component> component);
  // A component as a T, or null. A class nothing derives from is one of
  // its own exact type, told by its type alone: the user interface asks for
  // its canvas and rectangles up the tree every frame.
  template <class T>
  static T* as(Component& c) {
    if constexpr (std::is_final_v<T>) {
      static_assert(std::is_same_v<typename T::ExactType, T>, "a final component derives from Behaviour<itself>");
      return c.exactType() == &typeTagOf<T> ? static_cast<T*>(&c) : nullptr;
    } else {
      return dynamic_cast<T*>(&c);
    }
  }
  void updateActiveInHierarchy(bool parentActive);
  void copyStructure(GameObject& copy, class CloneContext& ctx) const;
  void copyComponents(GameObject& copy, class CloneContext& ctx) const;
  void setSceneRecursive(Scene* scene);

  static inline std::uint64_t attachments_ = 0;
  static constexpr std::size_t kHotBytes = 192;

  // What a frame reads of every object first, in its first three cache
  // lines (the pool starts an object on a line): flags, parent, transform.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
