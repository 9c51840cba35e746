#pragma once

#include "engine/physics/world_shape.h"

namespace eng {

// Whether two world shapes touch or interpenetrate. Boxes meet boxes by the
// separating axis test; spheres and capsules by the distance between their
// core segments; a capsule meets a box when its segment comes within its
// radius of the box.
bool shapesOverlap(const WorldShape& a, const WorldShape& b);

// Squared distance between segments p1-q1 and p2-q2.
float squaredSegmentDistance(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2);

}  // namespace eng
