/*
 * Owns the root objects of a scene and searches the trees below them. Tag and plain-name lookups
 * walk depth first, a parent before its children and siblings in stored order, so the first match
 * in that order wins. Objects join as new roots, as children of a given parent or by adoption, and
 * a released root leaves with its ownership handed to the caller.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"

namespace eng {

namespace {

GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& objects,
                   const std::function<bool(const GameObject&)>& match, bool includeInactive) {
  for (const auto& o : objects) {
    // Skipping an inactive object skips its whole subtree too.
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (match(*o)) return o.get();
    if (GameObject* found = findIn(o->children(), match, includeInactive)) return found;
  }
  return nullptr;
}

void collect(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view tag,
             std::vector<GameObject*>& out) {
  for (const auto& o : objects) {
    if (!o->activeInHierarchy()) continue;
    if (o->compareTag(tag)) out.push_back(o.get());
    collect(o->children(), tag, out);
  }
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Hooks do not run here: a live scene is retired by the engine first.
  live_ = false;
  roots_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  if (parent) return parent->createChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name), this);
  // Taken before the move; the object keeps its heap address when the pointer moves or the vector
  // grows.
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  return ref;
}

GameObject& Scene::instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                               GameObject* parent) {
  return original.cloneInto(*this, parent, position, rotation);
}

GameObject* Scene::find(std::string_view name, bool includeInactive) const {
  if (name.find('/') != std::string_view::npos) {
    // For "Cave/Door/Key" the root must be named "Cave" and the rest, "Door/Key", is looked up
    // below it; roots that share the name are tried in turn.
    std::string_view head = name.substr(0, name.find('/'));
    for (const auto& root : roots_) {
      if (root->name() != head || (!includeInactive && !root->activeInHierarchy())) continue;
      GameObject* found = root->find(name.substr(head.size() + 1));
      if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
    return nullptr;
  }
  return findIn(roots_, [&](const GameObject& o) { return o.name() == name; }, includeInactive);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  return findIn(roots_, [&](const GameObject& o) { return o.compareTag(tag); }, false);
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  collect(roots_, tag, out);
  return out;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  // Cached raw pointers must be checked again after a change of parent.
  SceneEpoch::advance();
  roots_.push_back(std::move(object));
}

// Precondition: `object` is a root of this scene.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
  // Scene changes release roots from the back: search from there.
  auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& r) { return r.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  // A reverse iterator's base() lies one past its element: for index 2, it.base() is at 3 and
  // std::next(it).base() at 2, the slot to erase.
  roots_.erase(std::next(it).base());
  return owned;
}

}  // namespace eng
