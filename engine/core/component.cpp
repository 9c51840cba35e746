/*
 * Carries out a component's requests through its owner and the running engine. A method given by
 * name is resolved to its table entry before the scheduler sees it, so a misspelt name or a wrong
 * kind throws at the call and not when the delay ends. Switching enabled_ is reported to the
 * engine, which decides whether onEnable or onDisable runs.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

std::string demangledTypeName(const char* mangled) {
  int status = 0;
  // The result is a malloc'ed buffer, hence the free below. On failure it is null, which free
  // accepts, and the mangled name is used.
  char* raw = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : mangled;
  std::free(raw);
  // The class name alone, as the game and its stored data know it.
  if (name.find('<') == std::string::npos) {
    // eng::AudioSource becomes AudioSource. A template name is left whole, since its last :: may
    // lie inside the arguments.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  }
  return name;
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner or an engine only the flag changes; it is read once the object is activated.
  if (!owner_ || !Engine::exists()) return;
  if (enabled) {
    Engine::current().componentBecameActive(*this);
  } else {
    Engine::current().componentBecameInactive(*this);
  }
}

const Method& Component::method(std::string_view name) const {
  const Method* m = findMethod(name);
  if (!m)
    throw std::invalid_argument(std::string(typeName()) + " has no method \"" + std::string(name) + "\"");
  return *m;
}

const Method& Component::method(std::string_view name, Method::Kind kind) const {
  const Method& m = method(name);
  if (m.kind != kind)
    throw std::invalid_argument(std::string(typeName()) + "." + std::string(name) +
                                " does not take the argument it is called with");
  return m;
}

void Component::invoke(std::string_view name, float delay) {
  scheduler().invoke(*this, method(name, Method::Kind::plain), delay, 0.0f);
}

void Component::invokeRepeating(std::string_view name, float delay, float rate) {
  scheduler().invoke(*this, method(name, Method::Kind::plain), delay, rate);
}

void Component::cancelInvoke() { scheduler().cancelAll(*this); }

void Component::cancelInvoke(std::string_view name) { scheduler().cancel(*this, name); }

bool Component::isInvoking(std::string_view name) const { return scheduler().isInvoking(*this, name); }

void Component::startRoutine(std::string_view name) {
  startRoutine(method(name, Method::Kind::routine).routine(*this));
}

void Component::startRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy())
    throw std::logic_error(std::string(typeName()) + ": a routine cannot start on an inactive object");
  scheduler().start(*this, std::move(routine), time().frameCount());
}

}  // namespace eng
