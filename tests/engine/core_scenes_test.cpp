/*
 * Checks when a scene load takes effect, how a build spread over frames reports its progress, and
 * what outlives a switch. The fixture gives each test a new engine with two registered scenes, one
 * built in a single call and one by a coroutine; loads are requested between frames and carried
 * out by step().
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

class Marker : public eng::Behaviour<Marker> {
 public:
  static int started;
  void start() override { ++started; }
};
int Marker::started = 0;

eng::BuildTask buildInSteps(eng::Scene& scene) {
  for (int i = 0; i < 4; ++i) {
    scene.createObject("part" + std::to_string(i)).addComponent<Marker>();
    co_yield 0.25f * static_cast<float>(i + 1);
  }
}

class CoreScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is static, so starts from an earlier test would otherwise leak in.
    Marker::started = 0;
    engine.scenes().registerScene("A", [](eng::Scene& s) { s.createObject("inA").addComponent<Marker>(); });
    engine.scenes().registerScene("B", eng::SceneBuilder(buildInSteps));
  }
  eng::Engine engine;
};

TEST_F(CoreScenes, LoadTakesEffectAtTheEndOfTheFrame) {
  engine.scenes().loadScene("A");
  EXPECT_EQ(eng::findObject("inA"), nullptr);
  engine.step(0.1f);
  EXPECT_NE(eng::findObject("inA"), nullptr);
  EXPECT_EQ(engine.scenes().currentSceneName(), "A");
  engine.step(0.1f);
  EXPECT_EQ(Marker::started, 1);
}

TEST_F(CoreScenes, AsyncLoadReportsEachStepAndSwitchesWhenDone) {
  engine.scenes().loadScene("A");
  engine.step(0.1f);
  auto load = engine.scenes().loadSceneAsync("B");
  std::vector<float> seen;
  while (!load->isDone()) {
    engine.step(0.1f);
    seen.push_back(load->progress());
  }
  // Four yields take five steps: i = 0 to 3 gives 0.25 to 1.0, and the load is still not done at
  // the first 1.0.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_EQ(engine.scenes().currentSceneName(), "B");
  EXPECT_EQ(eng::findObject("inA"), nullptr);
  EXPECT_NE(eng::findObject("part3"), nullptr);
}

TEST_F(CoreScenes, KeptObjectsSurviveLoads) {
  engine.scenes().loadScene("A");
  engine.step(0.1f);
  eng::GameObject& keeper = eng::activeScene().createObject("keeper");
  engine.keepAcrossLoads(keeper);
  engine.scenes().loadScene("A");
  engine.step(0.1f);
  EXPECT_NE(eng::findObject("keeper"), nullptr);
}

TEST_F(CoreScenes, AnUnknownSceneIsAClearError) {
  try {
    // The error comes from the request itself, before any step().
    engine.scenes().loadScene("Nowhere");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "unknown scene \"Nowhere\"");
  }
}

}  // namespace
