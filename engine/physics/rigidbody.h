#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

class Physics;

enum class ForceMode {
  force,    // spread over the next physics step: velocity += force / mass * dt
  impulse,  // at once: velocity += force / mass
};

// A body the physics moves each step by its velocity, under gravity unless
// kinematic. Bodies fly freely: they are not stopped by colliders.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  glm::vec3 velocity{0.0f};
  bool useGravity = true;
  bool isKinematic = false;
  float mass = 1.0f;
  float drag = 0.0f;  // share of the velocity lost per second

  Rigidbody() = default;
  // A copy is a new body, not yet known to the physics.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  void addForce(glm::vec3 force, ForceMode mode = ForceMode::force);
  // A push away from `position`, full at the centre and falling off linearly
  // to nothing at `radius` (radius 0: full strength everywhere). A positive
  // `upwardsModifier` lowers the apparent centre by that much, which lifts
  // the body as it is thrown. A body at the very centre is thrown straight up.
  void addExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::force);

  void onEnable() override;
  void onDisable() override;
  void describe(nlohmann::json& out) const override;

 private:
  friend class Physics;

  float inverseMass() const;
  // Moves the object for one step of `dt` seconds.
  void integrate(float dt, glm::vec3 gravity);

  glm::vec3 pendingForce_{0.0f};
  Physics* physics_ = nullptr;
};

}  // namespace eng
