#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "app/window/impact_tracker.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/impact.h"

namespace {

struct Blows : ::testing::Test {
  eng::Engine engine;
  eng::Impact& spark = blow("Spark", {1.0f, 1.2f, 0.0f}, 0.04f);
  eng::Impact& blast = blow("Blast", {-3.0f, 1.0f, 0.0f}, 0.2f);
  ImpactTracker tracker;

  eng::Impact& blow(const char* name, glm::vec3 at, float shake) {
    eng::GameObject& o = eng::activeScene().createObject(name);
    o.transform().setPosition(at);
    auto& i = o.addComponent<eng::Impact>();
    i.shake = shake;
    return i;
  }
};

// Struck, the part at the contact flashes and the camera jolts; a moment
// later both have settled, however long the effect itself stays on screen.
TEST_F(Blows, AFreshBlowFlashesWhatItStruckAndShakesTheViewThenSettles) {
  tracker.update({&spark}, 10.0);
  tracker.update({&spark}, 10.02);
  EXPECT_GT(tracker.flashAt({1.1f, 1.2f, 0.1f}), 0.3f);
  EXPECT_EQ(tracker.flashAt({1.0f, 2.5f, 0.0f}), 0.0f) << "a part out of its reach";
  EXPECT_GT(glm::length(tracker.shake()), 0.0f);
  tracker.update({&spark}, 10.5);
  EXPECT_EQ(tracker.flashAt({1.0f, 1.2f, 0.0f}), 0.0f);
  EXPECT_EQ(glm::length(tracker.shake()), 0.0f);
}

// The finishing blast shakes harder than a plain hit at the same age; an
// effect gone from the screen is forgotten, so coming back it is fresh.
TEST_F(Blows, TheShakeScalesWithTheBlowAndAReturningEffectIsFresh) {
  float strongest[2] = {0.0f, 0.0f};
  for (int k = 0; k < 2; ++k) {
    eng::Impact* which = k == 0 ? &spark : &blast;
    for (int frame = 0; frame < 12; ++frame) {
      tracker.update({which}, 20.0 * (k + 1) + frame / 60.0);
      strongest[k] = std::max(strongest[k], glm::length(tracker.shake()));
    }
    tracker.update({}, 20.0 * (k + 1) + 1.0);
  }
  EXPECT_GT(strongest[1], 3.0f * strongest[0]);
  tracker.update({&spark}, 50.0);
  tracker.update({&spark}, 50.01);
  EXPECT_GT(tracker.flashAt({1.0f, 1.2f, 0.0f}), 0.3f);
}

}  // namespace
