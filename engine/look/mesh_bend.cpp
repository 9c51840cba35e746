/*
 * Stores the inverse of the target's rest pose in this object's space, so bendMatrix() undoes that
 * pose before applying the present one.
 */
#include "engine/look/mesh_bend.h"

#include "engine/core/transform.h"

namespace eng {

void MeshBend::bind(GameObject& target) {
  toward = &target;
  restInverse_ = glm::inverse(glm::inverse(transform().localToWorld()) * target.transform().localToWorld());
}

glm::mat4 MeshBend::bendMatrix() const {
  const GameObject* target = toward.get();
  if (!target) return glm::mat4{1.0f};
  return glm::inverse(transform().localToWorld()) * target->transform().localToWorld() * restInverse_;
}

}  // namespace eng
