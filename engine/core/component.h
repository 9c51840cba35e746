#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Collider;
class GameObject;
class Transform;

// A behaviour on a scene object. The engine calls the hooks at fixed points
// of the frame (see Engine::step):
//   onCreate    once, when the object is first active in a running scene
//   onEnable    each time it becomes active in the hierarchy and enabled
//   start       once, before its first update, after its creator set it up
//   update / lateUpdate   every frame while active and enabled
//   onTriggerEnter        a trigger of its object began to touch `other`
//   onDisable   when it stops being active and enabled
//   onDestroy   when its object is destroyed
// Hooks must be public in derived classes. Derive through Behaviour<T>.
class Component : public Object {
 public:
  enum Hook : std::uint8_t { hookUpdate = 1, hookLateUpdate = 2 };

  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onDisable() {}
  virtual void onDestroy() {}

  virtual std::string_view typeName() const = 0;
  // The address of typeTagOf<D> of the component's own class.
  virtual const void* exactType() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;
  virtual const Method* findMethod(std::string_view name) const = 0;
  virtual std::uint8_t hooks() const = 0;
  // Asks the memory for the whole component ahead of its turn in a loop
  // over a crowd (their components lie scattered over the heap).
  virtual void prefetch() const = 0;
  // Brings up to date what it leaves until it is seen, before the scene is
  // read from outside the frame (a state dump).
  virtual void settle() {}
  // Extra fields for the state dump (texts, fill amounts, buttons).
  virtual void describe(nlohmann::json& out) const { (void)out; }

  // The named method; throws std::invalid_argument naming class and method.
  const Method& method(std::string_view name) const;
  const Method& method(std::string_view name, Method::Kind kind) const;

  // Delayed calls by name, on scaled game time.
  void invoke(std::string_view name, float delay);
  void invokeRepeating(std::string_view name, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;

  // Routines run until their first wait now, then on game time; they end
  // when the object is deactivated or destroyed.
  void startRoutine(std::string_view name);
  void startRoutine(Routine routine);

 protected:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableHooked_ = false;  // onEnable ran and onDisable has not yet
  bool dying_ = false;
};

std::string demangledTypeName(const char* mangled);

template <class D>
std::string_view typeNameOf() {
  static const std::string name = demangledTypeName(typeid(D).name());
  return name;
}

// One object per component class, compared by address: the type_info of a
// class may be compared by its name, a string comparison per component asked.
template <class D>
inline constexpr char typeTagOf = 0;

// CRTP base that gives a component its name, its copy for templates, its
// table of named methods (from an optional static bindMethods(Methods<D>&))
// and the set of per-frame hooks it overrides.
template <class D, class Base = Component>
class Behaviour : public Base {
 public:
  using ExactType = D;

  std::string_view typeName() const override { return typeNameOf<D>(); }
  const void* exactType() const override { return &typeTagOf<D>; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<D>(static_cast<const D&>(*this)); }
  const Method* findMethod(std::string_view name) const override { return table().find(name); }
  std::uint8_t hooks() const override {
    std::uint8_t h = 0;
    if constexpr (!std::is_same_v<decltype(&D::update), void (Component::*)()>) h |= Component::hookUpdate;
    if constexpr (!std::is_same_v<decltype(&D::lateUpdate), void (Component::*)()>) h |= Component::hookLateUpdate;
    return h;
  }
  void prefetch() const override {
    for (std::size_t at = 0; at < sizeof(D); at += 64) __builtin_prefetch(reinterpret_cast<const char*>(this) + at);
  }

 protected:
  using Base::Base;

 private:
  static const Methods<D>& table() {
    static const Methods<D> methods = [] {
      Methods<D> m;
      if constexpr (requires(Methods<D>& mm) { D::bindMethods(mm); }) D::bindMethods(m);
      return m;
    }();
    return methods;
  }
};

}  // namespace eng
