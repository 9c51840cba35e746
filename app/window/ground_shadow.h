#pragma once

#include <glm/glm.hpp>

// Flattens the world onto the ground plane y = `height` along the light: a
// point goes where the ray from the light through it meets the ground.
// `towardLight` points back up to the light; a light low on the horizon is
// raised, so no shadow runs off across the whole floor.
glm::mat4 groundShadow(glm::vec3 towardLight, float height);
