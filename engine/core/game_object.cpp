/*
 * Keeps the object tree consistent while objects are made, moved, switched and copied. Each object
 * stores its activity in the hierarchy, so a change at one node is pushed down its subtree,
 * advancing SceneEpoch and telling the engine when the scene is live. A move hands ownership from
 * one list to another before pose and activity follow. A clone is built whole while inactive and
 * switched on last.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace eng {

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then our components: a component may still look at its
  // object while it is freed.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::createChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name), scene_);
  GameObject& ref = *child;
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  return ref;
}

GameObject* GameObject::find(std::string_view path) const {
  std::string_view head = path.substr(0, path.find('/'));
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (head.size() == path.size()) return child.get();
    // For "arm/hand" the child "arm" is asked for "hand". If it has none, the loop goes on to the
    // next child named "arm", so duplicate names do not hide a match.
    if (GameObject* found = child->find(path.substr(head.size() + 1))) return found;
  }
  return nullptr;
}

bool GameObject::isUnder(const GameObject& root) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &root) return true;
  return false;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so an object is also refused as its own parent. Throws before
  // anything has changed.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("cannot make " + path() + " a child of its own descendant");

  // Read while the old parent is still in place, since the world pose depends on it.
  const glm::vec3 worldPos = transform_.position();
  const glm::quat worldRot = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();

  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Ownership is taken out first; erasing a pointer that still owned this object would destroy
    // it in the middle of the call.
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = scene_->releaseRoot(*this);
  }

  parent_ = parent;
  SceneEpoch::advance();
  if (parent) {
    if (parent->scene_ != scene_) setSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->adoptRoot(std::move(self));
  }
  transform_.markDirty();

  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
    // Per axis: world scale 2 under a parent scale of 4 gives local scale 0.5.
    transform_.setLocalScale(worldScale / parentScale);
  }
  // Comes last, so that hooks run with the new parent, scene and pose in place.
  updateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::setSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->setSceneRecursive(scene);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Descendants depend on this object only through this flag, so an unchanged result ends the
  // walk. An object switched on under an inactive parent stops here, still false.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  SceneEpoch::advance();
  const bool hooks = scene_ && scene_->live() && Engine::exists();
  if (hooks && now) Engine::current().objectActivated(*this);
  if (hooks && !now) Engine::current().objectDeactivated(*this);
  for (auto& child : children_) child->updateActiveInHierarchy(now);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  ++attachments_;
  Component& c = *component;
  components_.push_back(std::move(component));
  if (scene_ && scene_->live() && activeInHierarchy_ && Engine::exists()) Engine::current().componentBecameActive(c);
}

GameObject& GameObject::cloneInto(Scene& scene, GameObject* parent, glm::vec3 position, glm::quat rotation) const {
  GameObject& copy = parent ? parent->createChild(name_) : scene.createObject(name_);
  // Built inactive so that no hook runs before every reference and the pose
  // are in place.
  copy.activeSelf_ = false;
  copy.activeInHierarchy_ = false;
  {
    CloneContext ctx;
    // Two passes, so that all objects of the copy exist and are mapped before the first component
    // is cloned; references are resolved once both are mapped.
    copyStructure(copy, ctx);
    copyComponents(copy, ctx);
    ctx.resolve();
  }
  copy.transform_.setPosition(position);
  copy.transform_.setRotation(rotation);
  // For an inactive source this returns at once and the copy stays off; otherwise activation walks
  // down from here.
  copy.setActive(activeSelf_);
  return copy;
}

void GameObject::copyStructure(GameObject& copy, CloneContext& ctx) const {
  ctx.map(*this, copy);
  copy.tag_ = tag_;
  copy.transform_.setLocalPosition(transform_.localPosition());
  copy.transform_.setLocalRotation(transform_.localRotation());
  copy.transform_.setLocalScale(transform_.localScale());
  for (const auto& child : children_) {
    GameObject& c = copy.createChild(child->name_);
    c.activeSelf_ = child->activeSelf_;
    c.activeInHierarchy_ = false;
    child->copyStructure(c, ctx);
  }
}

void GameObject::copyComponents(GameObject& copy, CloneContext& ctx) const {
  for (const auto& component : components_) {
    std::unique_ptr<Component> c = component->clone();
    ctx.map(*component, *c);
    c->owner_ = &copy;
    copy.components_.push_back(std::move(c));
  }
  // Pairing by index works because copyStructure appended the children in this same order.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->copyComponents(*copy.children_[i], ctx);
}

}  // namespace eng
