/*
 * Checks how a rigid body turns explosions, gravity and frame time into velocity and movement. The
 * first test reads the velocity straight after an impulse, without stepping the engine. The second
 * steps one simulated second and compares three bodies: one falling, one kinematic and one pushed
 * by a force that only acts during a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

struct ExplosionCase {
  const char* name;
  glm::vec3 body;
  float radius;
  float upwards;
  glm::vec3 velocity;  // after an impulse of 10 on a body of mass 2
};

TEST(PhysicsRigidbody, ExplosionPushesAwayAndFallsOffToNothingAtItsRadius) {
  // One over the length of (3, 1, 0), which turns the lifted row's direction into a unit vector.
  const float lift = 1.0f / std::sqrt(10.0f);
  const std::vector<ExplosionCase> cases = {
      {"halfway out", {3, 0, 0}, 6.0f, 0.0f, {2.5f, 0, 0}},
      {"near the centre", {0, 0, -0.6f}, 6.0f, 0.0f, {0, 0, -4.5f}},
      {"at the radius", {6, 0, 0}, 6.0f, 0.0f, {0, 0, 0}},
      {"beyond the radius", {0, 9, 0}, 6.0f, 0.0f, {0, 0, 0}},
      {"no radius: full everywhere", {0, 40, 0}, 0.0f, 0.0f, {0, 5, 0}},
      {"lifted", {3, 0, 0}, 6.0f, 1.0f, glm::vec3(3, 1, 0) * lift * 2.5f},
      {"at the centre", {0, 0, 0}, 6.0f, 0.0f, {0, 5, 0}},
  };
  eng::Engine engine;
  for (const ExplosionCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject& o = eng::activeScene().createObject("Debris");
    o.transform().setPosition(c.body);
    auto& body = o.addComponent<eng::Rigidbody>();
    body.mass = 2.0f;
    // The strength falls off linearly: at 3 of 6 units half of 10 remains, and divided by mass 2
    // that gives 2.5. An upwards value of 1 lowers the apparent origin by one unit, tilting the
    // push without changing its strength. At the very centre there is no direction, so the push
    // goes up.
    body.addExplosionForce(10.0f, {0, 0, 0}, c.radius, c.upwards, eng::ForceMode::impulse);
    EXPECT_NEAR(glm::length(body.velocity - c.velocity), 0.0f, 1e-5f);
  }
}

TEST(PhysicsRigidbody, BodiesFallAndTakeForcesOverTheStepOnScaledTime) {
  eng::Engine engine;
  eng::GameObject& falling = eng::activeScene().createObject("Falling");
  falling.addComponent<eng::Rigidbody>();
  eng::GameObject& fixed = eng::activeScene().createObject("Fixed");
  fixed.addComponent<eng::Rigidbody>().isKinematic = true;
  eng::GameObject& pushed = eng::activeScene().createObject("Pushed");
  auto& push = pushed.addComponent<eng::Rigidbody>();
  push.useGravity = false;
  push.addExplosionForce(120.0f, {-1, 0, 0}, 0.0f);

  engine.step(frame);
  EXPECT_NEAR(push.velocity.x, 2.0f, 1e-5f);  // 120 over one sixtieth of a second
  for (int i = 1; i < 60; ++i) engine.step(frame);
  EXPECT_NEAR(falling.getComponent<eng::Rigidbody>()->velocity.y, -9.81f, 1e-3f);
  EXPECT_LT(falling.transform().position().y, -4.8f);
  EXPECT_EQ(fixed.transform().position(), glm::vec3(0.0f));
  // Sixty steps at 2 units per second make 2 units only if the first step already moves with the
  // velocity it has just gained; one step late would give about 1.97.
  EXPECT_NEAR(pushed.transform().position().x, 2.0f, 1e-3f);

  // With a scale of zero a step passes no scaled time, so a body already falling must stay exactly
  // where it is.
  eng::time().setTimeScale(0.0f);
  const glm::vec3 before = falling.transform().position();
  engine.step(frame);
  EXPECT_EQ(falling.transform().position(), before);
}

}  // namespace
