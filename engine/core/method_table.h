#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace eng {

class Component;

// A method taking a float, called straight through its member pointer: a
// tween calls one for every running value tween every frame.
struct FloatMethod {
  void (Component::*member)(float) = nullptr;
  // A template so that Component is complete where it is called.
  template <class C>
  void operator()(C& component, float value) const {
    (static_cast<Component&>(component).*member)(value);
  }
  explicit operator bool() const { return member != nullptr; }
};

// A component method reachable by its name: delayed calls, routines, tween
// on-update callbacks, button clicks and animation events. Resolved once,
// when the call is set up, then called through the stored function.
struct Method {
  enum class Kind { plain, withFloat, withInt, withBool, routine };
  std::string name;
  Kind kind = Kind::plain;
  std::function<void(Component&)> plain;
  FloatMethod withFloat;
  std::function<void(Component&, int)> withInt;
  std::function<void(Component&, bool)> withBool;
  std::function<Routine(Component&)> routine;
};

template <class D>
class Methods {
 public:
  void add(std::string name, void (D::*m)()) {
    Method& e = push(std::move(name), Method::Kind::plain);
    e.plain = [m](Component& c) { (static_cast<D&>(c).*m)(); };
  }
  void add(std::string name, void (D::*m)(float)) {
    Method& e = push(std::move(name), Method::Kind::withFloat);
    // Called only on a D, so the member pointer may be seen as Component's.
    e.withFloat.member = static_cast<void (Component::*)(float)>(m);
  }
  void add(std::string name, void (D::*m)(int)) {
    Method& e = push(std::move(name), Method::Kind::withInt);
    e.withInt = [m](Component& c, int v) { (static_cast<D&>(c).*m)(v); };
  }
  void add(std::string name, void (D::*m)(bool)) {
    Method& e = push(std::move(name), Method::Kind::withBool);
    e.withBool = [m](Component& c, bool v) { (static_cast<D&>(c).*m)(v); };
  }
  void add(std::string name, Routine (D::*m)()) {
    Method& e = push(std::move(name), Method::Kind::routine);
    e.routine = [m](Component& c) { return (static_cast<D&>(c).*m)(); };
  }

  const Method* find(std::string_view name) const {
    for (const Method& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }

 private:
  Method& push(std::string name, Method::Kind kind) {
    Method& e = entries_.emplace_back();
    e.name = std::move(name);
    e.kind = kind;
    return e;
  }
  std::vector<Method> entries_;
};

}  // namespace eng
