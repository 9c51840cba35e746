/*
 * Builds whole figures in a scene and compares the addresses of their meshes to see what is
 * shared. look() describes a figure, rig::build() makes it under a scene object, and meshAt()
 * fetches the mesh of one part by its path. A second test checks that building a face leaves a
 * shared mesh untouched.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/mesh_filter.h"
#include "scenes/arena_body.h"
#include "scenes/arena_head.h"
#include "scenes/arena_rig.h"

namespace {

// Paths start at the model's root and name only left limbs; the right thigh and upper arm are
// compared with the left ones separately.
const std::array<const char*, 9> kParts{"Hips/Pelvis",
                                        "Hips/Torso/Chest",
                                        "Hips/Torso/Extra",
                                        "Hips/Torso/Head/Face",
                                        "Hips/Torso/Head/Skull",
                                        "Hips/Torso/ArmL/UpperArm",
                                        "Hips/Torso/ArmL/ForeArmL/LowerArm",
                                        "Hips/LegL/Thigh",
                                        "Hips/LegL/ShinL/Calf"};

// The extra material is the same for each build, so two builds differ only in girth, hair and
// headwear.
rig::Build look(float girth, heads::Hair hair, heads::Headwear hat) {
  rig::Build b;
  b.girth = girth;
  b.extra = rig::material("Worn", glm::vec4{1.0f});
  b.head.style = hair;
  b.headwear = hat;
  return b;
}

// Gives null for a path that finds nothing; a part that is found must carry a MeshFilter.
// Comparing the returned pointers compares identity, not shape.
std::shared_ptr<const eng::Mesh> meshAt(const rig::Parts& body, const std::string& path) {
  const eng::GameObject* part = body.model->find(path);
  return part ? part->getComponent<eng::MeshFilter>()->mesh : nullptr;
}

// Fighters of one build wear the very same meshes, and so do their left and
// right limbs; a fighter of another build gets its own.
TEST(ArenaRig, OneBuildSharesItsMeshesAndAnotherGetsItsOwn) {
  eng::Scene scene("Bodies");
  const rig::Build plain = look(1.0f, heads::Hair::crop, heads::Headwear::none);
  const rig::Parts a = rig::build(scene.createObject("A"), plain, 1.0f);
  const rig::Parts b = rig::build(scene.createObject("B"), plain, 1.0f);
  // Girth, hair and headwear all change together, since the loop demands a different mesh for head
  // parts as well as for limbs.
  const rig::Parts wide =
      rig::build(scene.createObject("Wide"), look(1.3f, heads::Hair::curls, heads::Headwear::cap), 1.0f);
  for (const char* path : kParts) {
    // Without this check, two missing parts would both give null and pass as shared.
    ASSERT_NE(meshAt(a, path), nullptr) << path;
    EXPECT_EQ(meshAt(a, path), meshAt(b, path)) << path;
    EXPECT_NE(meshAt(a, path), meshAt(wide, path)) << path;
  }
  EXPECT_EQ(meshAt(a, "Hips/LegL/Thigh"), meshAt(a, "Hips/LegR/Thigh"));
  EXPECT_EQ(meshAt(a, "Hips/Torso/ArmL/UpperArm"), meshAt(a, "Hips/Torso/ArmR/UpperArm"));
}

// The ball every eye is cut from stays the unit ball however many faces
// place and paint their copies of it.
TEST(ArenaRig, FacesLeaveTheSharedBallAsItWas) {
  const std::shared_ptr<const eng::Mesh> ball = body::sphere("Blob", 4, 1.0f, 8);
  // A copy of the positions, taken before any face is built, so a change made in place would show.
  const std::vector<glm::vec3> before = ball->positions;
  eng::Scene scene("Faces");
  rig::build(scene.createObject("A"), look(1.0f, heads::Hair::mohawk, heads::Headwear::band), 1.0f);
  EXPECT_EQ(ball->positions, before);
  EXPECT_TRUE(ball->colors.empty());
  // Asking again must return the same object, so the ball was not replaced either.
  EXPECT_EQ(body::sphere("Blob", 4, 1.0f, 8), ball);
}

}  // namespace
