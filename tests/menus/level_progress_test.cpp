#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"
#include "scenes/flow_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

eng::BuildTask buildSlowly(eng::Scene& scene) {
  scene.createObject("FarAway");
  co_yield 0.79f;
  co_yield 0.8f;
  co_yield 0.95f;  // read in the frame that finishes the load and leaves
}

// The real loading screen in front of a scene that takes a few steps to build.
class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticVariables::reset();
    LevelProgress::loadLevelName.reset();
    registerFlowScenes(engine.scenes());
    engine.scenes().registerScene("Far", eng::SceneBuilder(buildSlowly));
  }
  // Bar and caption at the end of every frame that stays on the loading
  // screen (the frame that finishes the load leaves it).
  std::vector<std::pair<float, std::string>> visit() {
    engine.scenes().loadScene("Loading");
    engine.step(frame);
    std::vector<std::pair<float, std::string>> seen;
    for (int i = 0; i < 10 && engine.scenes().currentSceneName() == "Loading"; ++i) {
      engine.step(frame);
      if (engine.scenes().currentSceneName() != "Loading") break;
      seen.emplace_back(eng::findObject("ProgressBar")->getComponent<eng::Image>()->fillAmount(),
                        eng::findObject("LoadingText")->getComponent<eng::Text>()->text);
    }
    return seen;
  }
  eng::Engine engine;
};

TEST_F(Loading, TheBarFollowsTheLoadAndFillsFromFourFifthsOn) {
  LevelProgress::loadLevelName = "Far";
  const std::vector<std::pair<float, std::string>> expected{
      {0.0f, "Loading 0%"}, {0.79f, "Loading 79%"}, {1.0f, "Loading 100%"}};
  EXPECT_EQ(visit(), expected);
  engine.step(frame);
  EXPECT_EQ(engine.scenes().currentSceneName(), "Far");
  EXPECT_EQ(LevelProgress::loadLevelName, "Far");  // kept for the next visit
}

TEST_F(Loading, AFirstVisitWithoutATargetGoesToTheMenuAtNormalSpeed) {
  engine.time().setTimeScale(0.6f);
  visit();
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_EQ(LevelProgress::loadLevelName, "NewMenu");
  EXPECT_EQ(engine.scenes().currentSceneName(), "NewMenu");
}

TEST_F(Loading, AnUnknownTargetFallsBackToTheMenu) {
  LevelProgress::loadLevelName = "NoSuchScene";
  visit();
  EXPECT_EQ(engine.scenes().currentSceneName(), "NewMenu");
}

// Over many visits every message and every background turns up, one of each
// per visit.
TEST_F(Loading, EachVisitShowsOneRandomMessageOnOneRandomBackground) {
  LevelProgress::loadLevelName = "Far";
  std::set<std::size_t> messagesSeen;
  std::set<const eng::Sprite*> backgroundsSeen;
  std::size_t messageCount = 0;
  std::size_t backgroundCount = 0;
  for (int visit = 0; visit < 60; ++visit) {
    engine.scenes().loadScene("Loading");
    engine.step(frame);
    engine.step(frame);
    const LevelProgress& progress = *eng::findObject("LevelProgress")->getComponent<LevelProgress>();
    int shown = 0;
    for (std::size_t i = 0; i < progress.textDisplay.size(); ++i) {
      if (!progress.textDisplay[i]->activeSelf()) continue;
      ++shown;
      messagesSeen.insert(i);
    }
    EXPECT_EQ(shown, 1);
    backgroundsSeen.insert(progress.loadingBG->sprite.get());
    messageCount = progress.textDisplay.size();
    backgroundCount = progress._images.size();
    while (engine.scenes().currentSceneName() == "Loading") engine.step(frame);
  }
  EXPECT_EQ(messagesSeen.size(), messageCount);
  EXPECT_EQ(backgroundsSeen.size(), backgroundCount);
  EXPECT_GT(backgroundCount, 1u);
}

}  // namespace
