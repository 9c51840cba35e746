#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/ground_dust.h"
#include "engine/look/mesh_renderer.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// A body standing on a floor 2 m up: its origin between the feet, hips and
// head above it, and the hidden cloud.
struct Body {
  eng::GameObject& origin = eng::activeScene().createObject("Body");
  eng::GameObject& hips = origin.createChild("Hips");
  eng::GameObject& head = origin.createChild("Head");
  eng::GameObject& cloud = origin.createChild("Dust");
  eng::GroundDust& dust = origin.addComponent<eng::GroundDust>();

  explicit Body(float hipsHeight) {
    origin.transform().setPosition({3.0f, 2.0f, 1.0f});
    place(hipsHeight);
    cloud.addComponent<eng::MeshRenderer>().sharedMaterial = std::make_shared<eng::Material>();
    cloud.setActive(false);
    dust.hips = &hips;
    dust.head = &head;
    dust.cloud = &cloud;
  }
  // Hips at `height` above the floor, the head 0.7 m along the body from them:
  // upright when the hips stand high, lying toward +x when they are low.
  void place(float height) {
    hips.transform().setLocalPosition({0.0f, height, 0.0f});
    head.transform().setLocalPosition(height > 0.5f ? glm::vec3{0.0f, height + 0.7f, 0.0f}
                                                    : glm::vec3{0.7f, height, 0.0f});
  }
};

void run(eng::Engine& engine, float seconds) {
  for (float t = 0.0f; t < seconds; t += frame) engine.step(frame);
}

// Only a body that stood and then came down on the floor raises dust: not
// one that crouches, nor one already lying when it is first seen.
TEST(GroundDust, RisesOnlyWhenAStandingBodyComesDownOnTheFloor) {
  struct Case {
    const char* what;
    float from, to;
    bool dust;
  };
  for (const Case& c : {Case{"knocked down", 0.95f, 0.17f, true}, Case{"crouching", 0.95f, 0.55f, false},
                        Case{"lying from the start", 0.17f, 0.17f, false}}) {
    eng::Engine engine;
    Body body(c.from);
    run(engine, 0.2f);
    body.place(c.to);
    run(engine, 0.1f);
    EXPECT_EQ(body.cloud.activeSelf(), c.dust) << c.what;
  }
}

// The hips' height is their height in the world however they hang: straight
// on the body's origin, below a joint of their own, or on an origin that is
// turned and scaled (a small or tipped-over body never stood).
TEST(GroundDust, ReadsTheHipsWhereverTheyHang) {
  struct Case {
    const char* what;
    bool underJoint;
    glm::vec3 turn;
    float scale;
    bool dust;
  };
  for (const Case& c : {Case{"on the origin", false, {0.0f, 0.0f, 0.0f}, 1.0f, true},
                        Case{"below a joint", true, {0.0f, 0.0f, 0.0f}, 1.0f, true},
                        Case{"on a turned origin scaled small", false, {0.0f, 90.0f, 0.0f}, 0.3f, false},
                        Case{"on an origin tipped on its side", false, {0.0f, 0.0f, 90.0f}, 1.0f, false}}) {
    eng::Engine engine;
    Body body(0.95f);
    body.origin.transform().setEulerAngles(c.turn);
    body.origin.transform().setLocalScale(glm::vec3{c.scale});
    if (c.underJoint) {
      eng::GameObject& joint = body.origin.createChild("Pelvis");
      joint.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
      body.hips.setParent(&joint, false);
      body.hips.transform().setLocalPosition({0.0f, 0.05f, 0.0f});
    }
    run(engine, 0.2f);
    body.hips.transform().setLocalPosition({0.0f, c.underJoint ? -0.73f : 0.17f, 0.0f});
    run(engine, 0.1f);
    EXPECT_EQ(body.cloud.activeSelf(), c.dust) << c.what;
  }
}

// The cloud stands on the floor under the body, a little up from the hips
// toward the head, fades as it spreads, and is gone after its lifetime.
TEST(GroundDust, SpreadsOnTheFloorUnderTheBodyAndFadesAway) {
  eng::Engine engine;
  Body body(0.95f);
  run(engine, 0.2f);
  body.place(0.17f);
  engine.step(frame);
  const glm::vec3 at = body.cloud.transform().position();
  EXPECT_GT(at.x, 3.0f);
  EXPECT_LT(at.x, 3.7f);
  EXPECT_NEAR(at.y, 2.0f, 0.05f);
  const float scale = body.cloud.transform().localScale().x;
  const float alpha = body.cloud.getComponent<eng::MeshRenderer>()->sharedMaterial->color.a;
  run(engine, body.dust.lifetime * 0.5f);
  EXPECT_GT(body.cloud.transform().localScale().x, scale);
  EXPECT_LT(body.cloud.getComponent<eng::MeshRenderer>()->sharedMaterial->color.a, alpha);
  run(engine, body.dust.lifetime * 0.6f);
  EXPECT_FALSE(body.cloud.activeSelf());
}

// Hips aimed anew, or hung under another joint, once frames have run are
// read where they are now: the body seen lying there raises its dust.
TEST(GroundDust, FollowsHipsAimedAnewOrHungElsewhereMidFight) {
  for (const bool aimedAnew : {true, false}) {
    eng::Engine engine;
    Body body(0.95f);
    eng::GameObject& low = body.origin.createChild(aimedAnew ? "LowHips" : "LowJoint");
    low.transform().setLocalPosition({0.0f, aimedAnew ? 0.17f : -0.78f, 0.0f});
    run(engine, 0.2f);
    if (aimedAnew) {
      body.dust.hips = &low;
    } else {
      body.hips.setParent(&low, false);
    }
    run(engine, 0.1f);
    EXPECT_TRUE(body.cloud.activeSelf()) << (aimedAnew ? "aimed anew" : "hung elsewhere");
  }
}

}  // namespace
