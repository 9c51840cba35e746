/*
 * Runs the boot scene on a bare engine and checks its timed move to the menu and the life of the
 * GameConfigs object it leaves behind. Time passes only through fixed engine steps, so the tests
 * count frames instead of waiting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "progress/static_variables.h"
#include "scenes/boot_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// The application's first scene on a fresh store; the menu it opens is an
// empty stand-in.
class Boot : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static values outlive a test, so they are cleared before the engine starts.
    StaticVariables::reset();
    engine = std::make_unique<eng::Engine>();
    registerBootScenes(engine->scenes());
    engine->scenes().registerScene("NewMenu", [](eng::Scene&) {});
    engine->scenes().registerScene("Other", [](eng::Scene&) {});
    engine->scenes().loadScene("Boot");
    engine->step(frame);
  }
  void run(float seconds) {
    // Adding a half rounds to the nearest frame: 0.95 s is 57 steps and 0.1 s is 6, even if the
    // division lands just below.
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) engine->step(frame);
  }
  const std::string& scene() { return engine->scenes().currentSceneName(); }

  std::unique_ptr<eng::Engine> engine;
};

TEST_F(Boot, SetsUpTheProgressAndOpensTheMenuASecondLater) {
  EXPECT_EQ(engine->prefs().getString("unlockedStars"), "00000000000000000000");
  EXPECT_EQ(StaticVariables::tutoShown, "false");
  // With the step in SetUp this makes 58 frames, just short of a second; the next 6 pass it.
  run(0.95f);
  EXPECT_EQ(scene(), "Boot");
  run(0.1f);
  EXPECT_EQ(scene(), "NewMenu");
}

TEST_F(Boot, TheBrokerOutlivesEveryLoadAndOnlyLogsItsRequests) {
  run(1.1f);
  engine->scenes().loadScene("Other");
  engine->step(frame);
  ASSERT_NE(GameConfigs::mee, nullptr);
  EXPECT_EQ(eng::findObject("GameConfigs"), &GameConfigs::mee->gameObject());
  for (const char* placement : {"menu", "levelselection", "levelcomplete", "pause", "levelfail"})
    GameConfigs::mee->showAd(placement);
  GameConfigs::mee->moreGames();
  EXPECT_EQ(GameConfigs::mee->requests,
            (std::vector<std::string>{"ad menu", "ad levelselection", "ad levelcomplete", "ad pause", "ad levelfail",
                                      "more games"}));
  EXPECT_EQ(scene(), "Other");
  // Destroying the engine must clear the static pointer too, or it would dangle into the next
  // test.
  engine.reset();
  EXPECT_EQ(GameConfigs::mee, nullptr);
}

TEST_F(Boot, EnteringTheFirstSceneAgainKeepsOneBroker) {
  run(1.1f);
  GameConfigs* first = GameConfigs::mee;
  engine->scenes().loadScene("Boot");
  engine->step(frame);
  // The second entry waits its full second again before the menu opens.
  run(0.95f);
  EXPECT_EQ(scene(), "Boot");
  run(0.1f);
  EXPECT_EQ(scene(), "NewMenu");
  EXPECT_EQ(GameConfigs::mee, first);
  int brokers = 0;
  // Counts over the persistent roots, since the pointer check alone would miss a second broker
  // left beside the first.
  for (const auto& root : engine->persistentScene().roots()) brokers += root->getComponent<GameConfigs>() ? 1 : 0;
  EXPECT_EQ(brokers, 1);
}

}  // namespace
