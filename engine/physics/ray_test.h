#pragma once

#include <optional>

#include "engine/physics/world_shape.h"

namespace eng {

// Distance along the unit direction `dir` at which a ray from `origin` first
// enters `shape`, if within `maxDistance`. A ray that starts inside the
// shape does not hit it, so a fighter's line test is not stopped by its own
// body.
std::optional<float> rayEntry(const WorldShape& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance);

}  // namespace eng
