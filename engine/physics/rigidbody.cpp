/*
 * Moves an object by its own velocity and keeps it listed with the physics while enabled. Forces
 * gather in pendingForce_ until the next integrate, while impulses change the velocity at once.
 * physics_ is set only while the body is listed, so a second enable, or destruction after a
 * disable, does nothing further.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace eng {

// physics_ and pendingForce_ keep their defaults; with a copied physics_, onEnable would skip
// listing the new body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      velocity(other.velocity),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      mass(other.mass),
      drag(other.drag) {}

Rigidbody::~Rigidbody() {
  if (physics_) physics_->remove(*this);
}

void Rigidbody::onEnable() {
  if (!physics_) physics().add(*this);
}

void Rigidbody::onDisable() {
  if (physics_) physics_->remove(*this);
}

float Rigidbody::inverseMass() const {
  // Written as a negation so that a NaN mass throws too.
  if (!(mass > 0.0f)) throw std::invalid_argument("Rigidbody on " + gameObject().path() + ": mass must be above 0");
  return 1.0f / mass;
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  if (isKinematic) return;
  if (mode == ForceMode::impulse) {
    velocity += force * inverseMass();
  } else {
    pendingForce_ += force;
  }
}

void Rigidbody::addExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const glm::vec3 body = transform().position();
  const float distance = glm::length(body - position);
  if (radius > 0.0f && distance >= radius) return;
  // With radius 4, a body at distance 1 gets a falloff of 0.75, so a force of 10 pushes with 7.5.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Only the direction uses the lowered centre; the falloff is measured from the true one.
  glm::vec3 away = body - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(away);
  away = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(away * (force * falloff), mode);
}

void Rigidbody::integrate(float dt, glm::vec3 gravity) {
  if (isKinematic) {
    // Force gathered before the body turned kinematic is dropped, so it does not act once that
    // ends.
    pendingForce_ = glm::vec3(0.0f);
    return;
  }
  if (pendingForce_ != glm::vec3(0.0f)) velocity += pendingForce_ * (inverseMass() * dt);
  pendingForce_ = glm::vec3(0.0f);
  if (useGravity) velocity += gravity * dt;
  // The floor at 0 keeps strong drag from reversing the motion: drag 30 with dt 0.05 would give a
  // factor of -0.5.
  velocity *= std::max(0.0f, 1.0f - drag * dt);
  transform().setPosition(transform().position() + velocity * dt);
}

void Rigidbody::describe(nlohmann::json& out) const {
  out["velocity"] = {velocity.x, velocity.y, velocity.z};
  out["isKinematic"] = isKinematic;
}

}  // namespace eng
