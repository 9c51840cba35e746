#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {

// Lets a body part's mesh bend at a joint instead of breaking there: each
// vertex follows `toward` (the next bone along the limb, or the one before)
// by its mesh's bend weight, and its own object by the rest. Two parts that
// bend toward each other meet in the same place however the joint turns.
class MeshBend : public Behaviour<MeshBend> {
 public:
  Ref<GameObject> toward;

  // Takes the present pose of this object and `toward` as the rest pose.
  void bind(GameObject& target);
  // Where a vertex that follows `toward` fully goes now, in this object's
  // space; the identity in the rest pose or when `toward` is gone.
  glm::mat4 bendMatrix() const;

 private:
  glm::mat4 restInverse_{1.0f};
};

}  // namespace eng
