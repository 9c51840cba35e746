#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/world_shape.h"

namespace eng {

class Physics;

// A volume on a scene object that takes part in trigger contacts and line
// tests while it is enabled and its object is active. A trigger reports each
// collider it starts to touch to the components of its object
// (Component::onTriggerEnter). Derive through Behaviour<T, Collider>.
class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};  // in the object's local space

  ~Collider() override;

  bool compareTag(std::string_view tag) const;

  // The volume as it stands now, from the object's world transform.
  virtual WorldShape worldShape() const = 0;

  void onEnable() final;
  void onDisable() final;
  void describe(nlohmann::json& out) const override;

 protected:
  Collider() = default;
  // A copy is a new collider, not yet known to the physics.
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

  // The object's world matrix: its columns are the object's axes scaled by
  // its scale, then its position.
  const glm::mat4& world() const;
  glm::vec3 worldCenter(const glm::mat4& world) const { return glm::vec3(world * glm::vec4(center, 1.0f)); }

 private:
  friend class Physics;

  Physics* physics_ = nullptr;
  std::uint32_t slot_ = 0;
};

}  // namespace eng
