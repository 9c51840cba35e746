/*
 * Tests the geometry below the contact system: whether two placed shapes overlap, and what a line
 * or ray hits first. The overlap table builds two colliders per row and compares their world
 * shapes directly, with no engine step. The line tests go through the physics object instead,
 * first on freshly placed colliders and then on ones that moved, joined or were switched off after
 * a step. Expected distances rest on the colliders' default sizes, so changing those defaults
 * changes these numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/overlap.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

namespace {

// Rows leave out trailing fields, so a bare box has edge 1 and a capsule height 2. The height
// includes the round caps, and direction picks the local axis it runs along: 0 for x, 1 for y, 2
// for z.
struct Shape {
  char kind;  // 'b' box of edge `a`, 's' sphere of radius `a`, 'c' capsule of radius `a`, height `b`
  glm::vec3 position;
  glm::vec3 euler{0.0f};
  float a = 1.0f;
  float b = 2.0f;
  int direction = 1;
  glm::vec3 parentScale{1.0f};
};

// The collider sits on a child so that the parent's scale has to pass through the transform. A
// unit box under a scale of 3 reaches 1.5 along x, far enough to touch a sphere at 1.8 with radius
// 0.5.
eng::Collider& make(const Shape& s) {
  eng::GameObject& parent = eng::activeScene().createObject("Parent");
  parent.transform().setLocalScale(s.parentScale);
  eng::GameObject& o = parent.createChild("Shape");
  o.transform().setPosition(s.position);
  o.transform().setEulerAngles(s.euler);
  if (s.kind == 'b') {
    auto& box = o.addComponent<eng::BoxCollider>();
    box.size = glm::vec3(s.a);
    return box;
  }
  if (s.kind == 's') {
    auto& sphere = o.addComponent<eng::SphereCollider>();
    sphere.radius = s.a;
    return sphere;
  }
  auto& capsule = o.addComponent<eng::CapsuleCollider>();
  capsule.radius = s.a;
  capsule.height = s.b;
  capsule.direction = s.direction;
  return capsule;
}

struct OverlapCase {
  const char* name;
  Shape first;
  Shape second;
  bool touch;
};

TEST(PhysicsShapes, OverlapTable) {
  // Most rows come in pairs on either side of a limit. A box turned by 45 degrees reaches 0.707
  // towards a neighbour that reaches 0.5, so they touch at 1.15 and not at 1.25. A sphere of
  // radius 0.5 at (0.9, 0.9) is 0.57 from the box corner, although their bounding boxes overlap;
  // at (0.8, 0.8) it is 0.42 away and touches. The same 0.42 separates the capsule radii 0.3 and
  // 0.45 beside a box edge.
  const std::vector<OverlapCase> cases = {
      {"boxes apart", {'b', {0, 0, 0}}, {'b', {1.05f, 0, 0}}, false},
      {"boxes sharing a slice", {'b', {0, 0, 0}}, {'b', {0.95f, 0, 0}}, true},
      {"turned box reaches with its corner", {'b', {0, 0, 0}}, {'b', {1.15f, 0, 0}, {0, 0, 45}}, true},
      {"turned box short of it", {'b', {0, 0, 0}}, {'b', {1.25f, 0, 0}, {0, 0, 45}}, false},
      {"box corners turned apart", {'b', {0, 0, 0}, {0, 45, 0}}, {'b', {1.0f, 0, 1.0f}, {0, 45, 0}}, false},
      {"sphere off a box face", {'b', {0, 0, 0}}, {'s', {1.05f, 0, 0}, {}, 0.5f}, false},
      {"sphere on a box face", {'b', {0, 0, 0}}, {'s', {0.95f, 0, 0}, {}, 0.5f}, true},
      {"sphere inside a box corner's bounds only", {'b', {0, 0, 0}}, {'s', {0.9f, 0.9f, 0}, {}, 0.5f}, false},
      {"sphere on a box corner", {'b', {0, 0, 0}}, {'s', {0.8f, 0.8f, 0}, {}, 0.5f}, true},
      {"box under a scaled parent", {'b', {0, 0, 0}, {}, 1.0f, 2.0f, 1, {3, 1, 1}}, {'s', {1.8f, 0, 0}, {}, 0.5f}, true},
      {"spheres apart", {'s', {0, 0, 0}, {}, 0.5f}, {'s', {1.1f, 0, 0}, {}, 0.5f}, false},
      {"capsules side by side", {'c', {0, 0, 0}, {}, 0.5f}, {'c', {0.9f, 0.7f, 0}, {}, 0.5f}, true},
      {"capsules apart", {'c', {0, 0, 0}, {}, 0.5f}, {'c', {1.1f, 0.7f, 0}, {}, 0.5f}, false},
      {"capsule lying across another", {'c', {0, 0, 0}, {}, 0.3f}, {'c', {0, 1.0f, 0.4f}, {}, 0.3f, 3.0f, 0}, true},
      {"sphere past a capsule's cap", {'c', {0, 0, 0}, {}, 0.5f}, {'s', {0.6f, 0.9f, 0}, {}, 0.2f}, false},
      {"sphere on a capsule's cap", {'c', {0, 0, 0}, {}, 0.5f}, {'s', {0, 1.15f, 0}, {}, 0.2f}, true},
      {"capsule by a box edge", {'b', {0, 0, 0}}, {'c', {0.8f, 0.8f, 0}, {}, 0.3f, 3.0f, 2}, false},
      {"capsule on a box edge", {'b', {0, 0, 0}}, {'c', {0.8f, 0.8f, 0}, {}, 0.45f, 3.0f, 2}, true},
      {"capsule through a box", {'b', {0, 0, 0}, {}, 0.2f}, {'c', {0, 0, 0}, {0, 0, 90}, 0.05f, 4.0f}, true},
      {"turned capsule passes a box", {'b', {0, 0, 0}}, {'c', {1.2f, 0, 0}, {0, 0, 30}, 0.3f, 4.0f}, false},
  };
  eng::Engine engine;
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::Collider& a = make(c.first);
    const eng::Collider& b = make(c.second);
    EXPECT_EQ(eng::shapesOverlap(a.worldShape(), b.worldShape()), c.touch);
    // Swapped as well, because the answer must not depend on which kind of shape comes first.
    EXPECT_EQ(eng::shapesOverlap(b.worldShape(), a.worldShape()), c.touch);
  }
}

TEST(PhysicsShapes, LinecastFindsTheNearestSolidColliderAndLooksOutOfItsOwnBody) {
  eng::Engine engine;
  // Takes a plain function pointer, which works because the lambdas passed in capture nothing; one
  // that captured could not be converted.
  auto place = [](const char* name, float x, eng::Collider& (*add)(eng::GameObject&)) -> eng::GameObject& {
    eng::GameObject& o = eng::activeScene().createObject(name);
    o.transform().setPosition({x, 1, 0});
    add(o);
    return o;
  };
  auto capsule = [](eng::GameObject& o) -> eng::Collider& { return o.addComponent<eng::CapsuleCollider>(); };
  auto trigger = [](eng::GameObject& o) -> eng::Collider& {
    auto& box = o.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    return box;
  };
  auto box = [](eng::GameObject& o) -> eng::Collider& { return o.addComponent<eng::BoxCollider>(); };
  place("Player", 0.0f, capsule);
  place("Far", 6.0f, box);
  place("Hand", 2.0f, trigger);
  place("Enemy", 4.0f, capsule);

  // The line starts inside the player's capsule, which must not count as a hit. The enemy's
  // capsule at 4 has radius 0.5, hence 3.5. "Far" was created before the enemy, so returning the
  // first collider made would fail.
  const auto hit = eng::physics().linecast({0, 1, 0}, {10, 1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "Enemy");
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
  EXPECT_NEAR(hit->point.x, 3.5f, 1e-4f);

  // With triggers included, the unit box at 2 shows its near face at 1.5.
  const auto withTriggers = eng::physics().linecast({0, 1, 0}, {10, 1, 0}, true);
  ASSERT_TRUE(withTriggers.has_value());
  EXPECT_EQ(withTriggers->collider->gameObject().name(), "Hand");
  EXPECT_NEAR(withTriggers->distance, 1.5f, 1e-4f);

  // Ends 0.1 short of the enemy's surface, so the length of the line has to limit the search.
  EXPECT_FALSE(eng::physics().linecast({0, 1, 0}, {3.4f, 1, 0}).has_value());
  // The direction has length 2, yet the distance is expected in world units: from 10 to the box
  // face at 6.5 is 3.5.
  const auto back = eng::physics().raycast({10, 1, 0}, {-2, 0, 0});
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->collider->gameObject().name(), "Far");
  EXPECT_NEAR(back->distance, 3.5f, 1e-4f);
  // The default capsule reaches 1 above its centre at y = 1.
  const auto down = eng::physics().raycast({4, 5, 0}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(down.has_value());
  EXPECT_NEAR(down->point.y, 2.0f, 1e-4f);  // top of the enemy's capsule
}

// After a step the line is tested against the shapes the step placed; a
// body moved, switched off or joined since must be seen as it stands now.
TEST(PhysicsShapes, LinecastAfterAStepSeesWhatMovedOrJoinedSince) {
  eng::Engine engine;
  auto body = [](const char* name, glm::vec3 at) -> eng::GameObject& {
    eng::GameObject& o = eng::activeScene().createObject(name);
    o.transform().setPosition(at);
    o.addComponent<eng::CapsuleCollider>();
    return o;
  };
  // Gives a name in place of a hit, so a miss shows up as "none" in the failure message instead of
  // dereferencing an empty result.
  auto nearest = [] {
    const auto hit = eng::physics().linecast({0, 1, 0}, {20, 1, 0});
    return hit ? hit->collider->gameObject().name() : std::string("none");
  };
  eng::GameObject& first = body("First", {4, 1, 0});
  body("Second", {8, 1, 0});
  body("Twin", {8, 1, 0});
  // Closer along x than the first body but five units off the line, so it must never be the
  // answer.
  body("Aside", {3, 1, 5});
  // Has no collider during the first step, so the shapes placed by that step cannot include it.
  eng::GameObject& late = eng::activeScene().createObject("Late");
  late.transform().setPosition({2, 1, 0});
  engine.step(1.0f / 60.0f);
  EXPECT_EQ(nearest(), "First");
  // Moved with no step in between. A line tested against the old placement would still report it
  // at 4.
  first.transform().setPosition({12, 1, 0});
  EXPECT_EQ(nearest(), "Second");  // joined before its twin at the same distance
  engine.step(1.0f / 60.0f);
  EXPECT_EQ(nearest(), "Second");
  late.addComponent<eng::CapsuleCollider>();
  EXPECT_EQ(nearest(), "Late");
  engine.step(1.0f / 60.0f);
  // Switched off after a step that had placed it; the answer must fall back to the next collider
  // at once.
  late.setActive(false);
  EXPECT_EQ(nearest(), "Second");
  // Leaves only the twin at x = 8, whose surface lies at 7.5.
  eng::activeScene().find("Second")->getComponent<eng::CapsuleCollider>()->setEnabled(false);
  EXPECT_EQ(nearest(), "Twin");
  const auto hit = eng::physics().linecast({0, 1, 0}, {20, 1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
}

}  // namespace
