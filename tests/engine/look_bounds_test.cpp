#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/look/mesh.h"

namespace {

// A bar from x = 2 to x = 6: its sphere sits on the bar's middle, not on the
// mesh's origin, and holds both ends.
TEST(BoundingSphere, HoldsEveryVertexAroundTheMiddleOfTheMesh) {
  eng::Mesh bar;
  bar.positions = {{2.0f, -0.5f, 0.0f}, {6.0f, 0.5f, 0.0f}, {4.0f, 0.0f, 0.25f}};
  const eng::BoundingSphere s = eng::boundingSphere(bar);
  EXPECT_EQ(s.center, glm::vec3(4.0f, 0.0f, 0.125f));
  for (glm::vec3 p : bar.positions) EXPECT_LE(glm::distance(p, s.center), s.radius + 1e-6f);
  EXPECT_NEAR(s.radius, glm::distance(bar.positions[0], s.center), 1e-6f);
  EXPECT_EQ(eng::boundingSphere(eng::Mesh{}).radius, 0.0f);
}

// Moved, turned and stretched (mirrored too) as an object's world matrix
// places it: the centre follows, the radius grows by the largest stretch.
TEST(BoundingSphere, FollowsTheObjectThatPlacesIt) {
  const eng::BoundingSphere unit{{1.0f, 0.0f, 0.0f}, 2.0f};
  glm::mat4 model = glm::translate(glm::mat4(1.0f), {0.0f, 5.0f, 0.0f});
  model = glm::rotate(model, glm::radians(90.0f), {0.0f, 1.0f, 0.0f});
  model = glm::scale(model, {1.0f, -3.0f, 0.5f});
  const eng::BoundingSphere placed = unit.placed(model);
  EXPECT_NEAR(placed.center.x, 0.0f, 1e-6f);
  EXPECT_NEAR(placed.center.y, 5.0f, 1e-6f);
  EXPECT_NEAR(placed.center.z, -1.0f, 1e-6f);
  EXPECT_NEAR(placed.radius, 6.0f, 1e-5f);
}

}  // namespace
