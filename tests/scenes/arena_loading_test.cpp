#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "fight/arena_content.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"
#include "scenes/arena_scenes.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// How many steps arena `arenaIndex` takes to build.
int buildSteps(int arenaIndex) {
  eng::Scene scene("Counted");
  eng::BuildTask steps = buildArenaInSteps(scene, arenaContent(), arenaIndex);
  int n = 1;
  while (steps.step()) ++n;
  return n;
}

// An arena is built a small piece per frame, so the loading screen shows for
// half a second or more with the bar climbing, and the arena takes over on the
// frame its last piece is built. Arena 2 is a street, arena 4 the rooftop
// with its skyline.
TEST(ArenaLoading, TheBarClimbsPieceByPieceAndTheArenaTakesOverWhenItIsBuilt) {
  for (int arena : {2, 4}) {
    SCOPED_TRACE(arena);
    eng::Engine engine;
    StaticVariables::reset();
    loadGameContent(contentDirectory());
    registerGameScenes(engine.scenes());
    const int steps = buildSteps(arena - 1);
    EXPECT_GE(steps, 30) << "an arena load should last at least half a second";

    const std::string name = "SS_Level" + std::to_string(arena);
    LevelProgress::loadLevelName = name;
    engine.scenes().loadScene("Loading");
    engine.step(frame);  // the loading screen appears and starts the load
    ASSERT_EQ(engine.scenes().currentSceneName(), "Loading");

    std::vector<float> fills;
    int frames = 0;
    while (frames < 200 && engine.scenes().currentSceneName() == "Loading") {
      engine.step(frame);
      ++frames;
      if (eng::GameObject* bar = eng::findObject("ProgressBar")) fills.push_back(bar->getComponent<eng::Image>()->fillAmount());
    }
    EXPECT_EQ(engine.scenes().currentSceneName(), name);
    EXPECT_EQ(frames, steps) << "a frame per build step, and no frame after the last";
    std::set<float> between;
    for (std::size_t i = 0; i < fills.size(); ++i) {
      if (i > 0) {
        EXPECT_GE(fills[i], fills[i - 1]) << "the bar fell back at frame " << i;
      }
      if (fills[i] > 0.0f && fills[i] < 1.0f) between.insert(fills[i]);
    }
    EXPECT_GE(between.size(), 20u) << "the bar should stop at many places on its way";
  }
}

}  // namespace
