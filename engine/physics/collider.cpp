/*
 * Adds the collider to the physics on enable and removes it on disable or destruction. A non-null
 * physics_ counts as registered, which guards against adding twice or removing a collider that was
 * never added.
 */
#include "engine/physics/collider.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace eng {

Collider::~Collider() {
  if (physics_) physics_->remove(*this);
}

bool Collider::compareTag(std::string_view tag) const { return gameObject().compareTag(tag); }

void Collider::onEnable() {
  if (!physics_) physics().add(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->remove(*this);
}

const glm::mat4& Collider::world() const { return transform().localToWorld(); }

void Collider::describe(nlohmann::json& out) const {
  out["isTrigger"] = isTrigger;
  out["center"] = {center.x, center.y, center.z};
}

}  // namespace eng
