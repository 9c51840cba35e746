/*
 * Pins down the conventions of transforms: Euler angles in degrees read back from 0 up to 360,
 * turns applied z, then x, then y, and forward as +z before turning. Other tests build small
 * parent chains, change one link and read the poses below it, so a cached pose that was not
 * refreshed shows up as a wrong position. activeScene() takes no engine, so tests that place
 * objects construct an eng::Engine first. Poses worked out by numbers are compared within a
 * tolerance, while two ways of computing one value must match bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                       << b.y << "," << b.z;
}

struct EulerCase {
  glm::vec3 set;
  glm::vec3 readBack;
};

class TransformEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(TransformEuler, ReadsBackInZeroTo360) {
  eng::Engine engine;
  eng::GameObject& o = eng::activeScene().createObject("o");
  o.transform().setEulerAngles(GetParam().set);
  expectNear(o.transform().eulerAngles(), GetParam().readBack);
}

// Negative angles and angles past a full turn are shifted by 360: -90 reads back as 270, -125 as
// 235 and 450 as 90.
INSTANTIATE_TEST_SUITE_P(Angles, TransformEuler,
                         ::testing::Values(EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                                           EulerCase{{0, 0, -125}, {0, 0, 235}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{0, 450, 0}, {0, 90, 0}}));

// The yaw alone is the Euler angles' y to the bit, straight up and down
// (where x and z share one turn) as much as anywhere else.
TEST(Transform, TheYawAloneIsTheEulerAnglesYToTheBit) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> degrees(-720.0f, 720.0f);
  std::vector<glm::vec3> turns{{90, 30, 0}, {-90, 200, 10}, {89.999f, 45, 0}, {0, 0, 0}, {0, -0.0f, 0}, {180, 0, 180}};
  for (int i = 0; i < 2000; ++i) turns.emplace_back(degrees(random), degrees(random), degrees(random));
  for (const glm::vec3& t : turns) {
    const glm::quat q = eng::quatFromEuler(t);
    const float a = eng::yawFromQuat(q);
    const float b = eng::eulerFromQuat(q).y;
    // Bytes are compared because 0.0f == -0.0f, so a yaw whose zero has the other sign would pass
    // a comparison by value.
    ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t.x << "," << t.y << "," << t.z << ": " << a << " vs " << b;
  }
}

TEST(Transform, YawNinetyFacesPlusXAndZThenXThenYOrder) {
  eng::Engine engine;
  eng::GameObject& o = eng::activeScene().createObject("o");
  o.transform().setEulerAngles({0, 90, 0});
  expectNear(o.transform().forward(), {1, 0, 0});
  // z first, then x (y is 0 here): the up vector must match that product.
  o.transform().setEulerAngles({90, 0, 90});
  // The order shows in the result: z first takes up (0, 1, 0) to (-1, 0, 0), which the x turn
  // leaves alone, while x first would end at (0, 0, 1).
  const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  expectNear(o.transform().up(), expected * glm::vec3(0, 1, 0));
}

TEST(Transform, ReparentingKeepsOrDropsTheWorldPose) {
  eng::Engine engine;
  eng::GameObject& parent = eng::activeScene().createObject("p");
  parent.transform().setPosition({5, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  eng::GameObject& kept = eng::activeScene().createObject("kept");
  kept.transform().setPosition({1, 2, 3});
  kept.setParent(&parent, true);
  expectNear(kept.transform().position(), {1, 2, 3});
  eng::GameObject& local = eng::activeScene().createObject("local");
  local.transform().setLocalPosition({0, 0, 1});
  local.setParent(&parent, false);
  // The parent's yaw of 90 turns the local (0, 0, 1) into (1, 0, 0), and its position adds 5 to x.
  expectNear(local.transform().position(), {6, 0, 0});
  // Leaving out the second argument keeps the world pose, as passing true does.
  local.setParent(nullptr);
  expectNear(local.transform().position(), {6, 0, 0});
  EXPECT_EQ(eng::activeScene().roots().size(), 2u);
  // Moving the parent moves cached children.
  parent.transform().setPosition({0, 0, 0});
  // The parent's turn is unchanged, so kept holds its world offset of (1, 2, 3) - (5, 0, 0) = (-4,
  // 2, 3).
  expectNear(kept.transform().position(), {-4, 2, 3});
}

// A grandchild read before, between and after moves of the objects above
// it: in whatever order the chain is read, each read sees the latest poses.
TEST(Transform, CachedWorldPosesFollowEveryMoveAbove) {
  eng::Engine engine;
  eng::GameObject& root = eng::activeScene().createObject("root");
  eng::GameObject& arm = eng::activeScene().createObject("arm", &root);
  eng::GameObject& hand = eng::activeScene().createObject("hand", &arm);
  eng::GameObject& other = eng::activeScene().createObject("other");
  arm.transform().setLocalPosition({1, 0, 0});
  hand.transform().setLocalPosition({0, 1, 0});
  other.transform().setLocalPosition({0, 5, 0});
  expectNear(hand.transform().position(), {1, 1, 0});
  root.transform().setLocalPosition({10, 0, 0});
  expectNear(arm.transform().position(), {11, 0, 0});  // the arm rebuilt first
  expectNear(hand.transform().position(), {11, 1, 0});
  root.transform().setLocalPosition({20, 0, 0});
  root.transform().setLocalScale({2, 2, 2});
  // The root's scale reaches the whole chain: x = 20 + 2 * 1 and y = 2 * 1.
  expectNear(hand.transform().position(), {22, 2, 0});  // read from below
  expectNear(arm.transform().position(), {22, 0, 0});
  hand.setParent(&other, false);
  expectNear(hand.transform().position(), {0, 6, 0});
  // The hand no longer hangs below root, so this move must not show; other's quarter turn about z
  // takes the hand's local (0, 1, 0) to (-1, 0, 0), which is added to (0, 5, 0).
  root.transform().setLocalPosition({30, 0, 0});
  other.transform().setLocalEulerAngles({0, 0, 90});
  expectNear(hand.transform().position(), {-1, 5, 0});
}

// The world position read alone is the world matrix's translation to the
// bit, whether it is read before the matrix is built or after.
TEST(Transform, TheWorldPositionIsTheMatrixTranslationToTheBit) {
  eng::Engine engine;
  std::mt19937 random(9);
  std::uniform_real_distribution<float> any(-50.0f, 50.0f);
  std::vector<eng::GameObject*> chain{&eng::activeScene().createObject("0")};
  for (int i = 1; i < 5; ++i) chain.push_back(&eng::activeScene().createObject(std::to_string(i), chain.back()));
  for (int round = 0; round < 200; ++round) {
    // Five objects against two read orders: object 1 is moved in round 1 with the matrix read
    // first and in round 6 with the position first, so each object meets both orders.
    eng::Transform& moved = chain[static_cast<std::size_t>(round) % chain.size()]->transform();
    moved.setLocalPosition({any(random), any(random), any(random)});
    moved.setLocalEulerAngles({any(random) * 7, any(random) * 7, any(random) * 7});
    // One factor between 1 and 3 serves all three axes, so the scale stays uniform and never
    // reaches zero.
    moved.setLocalScale(glm::vec3(1.0f + std::abs(any(random)) / 25));
    const bool positionFirst = round % 2 == 0;
    for (eng::GameObject* o : chain) {
      const eng::Transform& t = o->transform();
      const glm::vec3 before = positionFirst ? t.position() : glm::vec3(0.0f);
      const glm::vec3 matrix(t.localToWorld()[3]);
      const glm::vec3 read = positionFirst ? before : t.position();
      ASSERT_EQ(std::memcmp(&read, &matrix, sizeof read), 0) << "round " << round << ", " << o->name();
    }
  }
}

}  // namespace
