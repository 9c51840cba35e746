#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/camera.h"

namespace {

// A camera turned to look along +x, its picture twice as wide as high: the
// side planes, the near and far ends and the turn all decide what it sees.
TEST(CameraSight, ASphereIsSeenWhenAnyPartOfItIsInTheView) {
  eng::Engine engine;
  eng::GameObject& eye = eng::activeScene().createObject("Camera");
  eye.transform().setPosition({0.0f, 1.0f, 0.0f});
  eye.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  auto& camera = eye.addComponent<eng::Camera>();
  camera.fieldOfView = 60.0f;
  const eng::Camera::Sight sight = camera.sight(2.0f);
  struct Case {
    const char* what;
    glm::vec3 center;
    float radius;
    bool seen;
  };
  const Case cases[] = {
      {"ahead", {10.0f, 1.0f, 0.0f}, 0.1f, true},
      {"behind", {-10.0f, 1.0f, 0.0f}, 0.1f, false},
      {"past the far end", {205.0f, 1.0f, 0.0f}, 1.0f, false},
      {"across, inside only for a wide picture", {10.0f, 1.0f, 11.0f}, 0.1f, true},
      {"across, touching the side", {10.0f, 1.0f, -13.0f}, 1.0f, true},
      {"across, beyond the side", {10.0f, 1.0f, -13.0f}, 0.5f, false},
      {"above, beyond the top", {10.0f, 7.0f, 0.0f}, 0.1f, false},
      {"above, touching the top", {10.0f, 7.0f, 0.0f}, 0.3f, true},
  };
  for (const Case& k : cases) EXPECT_EQ(sight.sees(k.center, k.radius), k.seen) << k.what;
}

}  // namespace
