#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/mesh_bend.h"

namespace {

void expectNear(glm::vec3 a, glm::vec3 b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// An upper arm and its forearm: a point of the upper arm's mesh that fully
// follows the forearm moves with the forearm wherever the elbow and the
// shoulder turn, and stays where it is in the rest pose.
TEST(MeshBend, AFullyBentVertexMovesWithTheJointItBendsToward) {
  eng::Engine engine;
  eng::GameObject& shoulder = eng::activeScene().createObject("Shoulder");
  shoulder.transform().setPosition({1.0f, 1.5f, 0.0f});
  eng::GameObject& part = shoulder.createChild("UpperArm");
  part.transform().setLocalPosition({0.0f, -0.17f, 0.0f});
  eng::GameObject& elbow = shoulder.createChild("Elbow");
  elbow.transform().setLocalPosition({0.0f, -0.34f, 0.0f});
  auto& bend = part.addComponent<eng::MeshBend>();
  bend.bind(elbow);
  const glm::vec3 vertex{0.05f, -0.2f, 0.0f};  // in the part's space, just past the elbow
  expectNear(glm::vec3(bend.bendMatrix() * glm::vec4(vertex, 1.0f)), vertex, "at rest");

  const glm::vec3 inElbow = glm::vec3(elbow.transform().worldToLocal() * part.transform().localToWorld() *
                                      glm::vec4(vertex, 1.0f));
  elbow.transform().setLocalEulerAngles({100.0f, 0.0f, 0.0f});
  shoulder.transform().setEulerAngles({0.0f, 45.0f, 30.0f});
  const glm::vec3 bent = glm::vec3(part.transform().localToWorld() * bend.bendMatrix() * glm::vec4(vertex, 1.0f));
  expectNear(bent, glm::vec3(elbow.transform().localToWorld() * glm::vec4(inElbow, 1.0f)), "bent");
}

}  // namespace
