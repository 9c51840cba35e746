#include "engine/physics/collider.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace eng {

Collider::~Collider() {
  if (physics_) physics_->remove(*this);
}

const std::string& Collider::tag() const { return gameObject().tag(); }

bool Collider::compareTag(std::string_view tag) const { return gameObject().compareTag(tag); }

void Collider::onEnable() {
  if (!physics_) physics().add(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->remove(*this);
}

glm::vec3 Collider::worldAxis(int axis) const { return glm::vec3(transform().localToWorld()[axis]); }

glm::vec3 Collider::worldCenter() const { return transform().transformPoint(center); }

void Collider::describe(nlohmann::json& out) const {
  out["isTrigger"] = isTrigger;
  out["center"] = {center.x, center.y, center.z};
}

}  // namespace eng
