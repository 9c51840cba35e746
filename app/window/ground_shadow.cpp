/*
 * Builds a shear that shifts a point against the light by (y - height) / l.y.
 */
#include "app/window/ground_shadow.h"

#include <algorithm>

glm::mat4 groundShadow(glm::vec3 towardLight, float height) {
  glm::vec3 l = glm::normalize(towardLight);
  l.y = std::max(l.y, 0.45f);
  glm::mat4 m{1.0f};
  m[1] = glm::vec4(-l.x / l.y, 0.0f, -l.z / l.y, 0.0f);
  m[3] = glm::vec4(l.x * height / l.y, height, l.z * height / l.y, 1.0f);
  return m;
}
