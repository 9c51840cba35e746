#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

// An arena is built a part per frame, so the loading bar shows it coming.
TEST(ArenaLoading, TheBarMovesThroughTheArenasBuildSteps) {
  eng::Engine engine;
  StaticVariables::reset();
  loadGameContent(contentDirectory());
  registerGameScenes(engine.scenes());
  LevelProgress::loadLevelName = "SS_Level2";
  engine.scenes().loadScene("Loading");
  engine.step(1.0f / 60);
  ASSERT_EQ(engine.scenes().currentSceneName(), "Loading");

  std::set<float> fills;
  for (int frame = 0; frame < 60 && engine.scenes().currentSceneName() == "Loading"; ++frame) {
    if (eng::GameObject* bar = eng::findObject("ProgressBar")) fills.insert(bar->getComponent<eng::Image>()->fillAmount());
    engine.step(1.0f / 60);
  }
  EXPECT_EQ(engine.scenes().currentSceneName(), "SS_Level2");
  std::set<float> between;
  for (float f : fills)
    if (f > 0.0f && f < 1.0f) between.insert(f);
  EXPECT_GE(between.size(), 3u) << "the bar should stop at several places on its way";
}

}  // namespace
