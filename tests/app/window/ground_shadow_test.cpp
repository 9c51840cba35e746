#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "app/window/ground_shadow.h"

namespace {

// A point's shadow lies on the ground, on the line from the point back
// toward the light; a point on the ground is its own shadow.
TEST(GroundShadow, PointsFallOnTheGroundAlongTheLight) {
  const glm::vec3 toLight = glm::normalize(glm::vec3{-0.3f, 0.8f, -0.5f});
  const float ground = 30.0f;
  const glm::mat4 flatten = groundShadow(toLight, ground);
  for (glm::vec3 p : {glm::vec3{0.0f, 31.8f, 0.0f}, glm::vec3{2.0f, 30.4f, -1.0f}, glm::vec3{-5.0f, 30.0f, 3.0f}}) {
    const glm::vec3 s = glm::vec3(flatten * glm::vec4(p, 1.0f));
    EXPECT_FLOAT_EQ(s.y, ground);
    const glm::vec3 back = p - s;
    EXPECT_NEAR(glm::length(glm::cross(back, toLight)), 0.0f, 1e-4f) << "off the light's line";
    EXPECT_GE(glm::dot(back, toLight), -1e-5f) << "thrown toward the light";
  }
}

// A light near the horizon is raised: a fighter's shadow stays near its feet.
TEST(GroundShadow, ALowLightThrowsNoEndlessShadow) {
  const glm::mat4 flatten = groundShadow({1.0f, 0.02f, 0.0f}, 0.0f);
  const glm::vec3 head = glm::vec3(flatten * glm::vec4(0.0f, 1.8f, 0.0f, 1.0f));
  EXPECT_LT(glm::length(head), 5.0f);
}

}  // namespace
