#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "progress/static_variables.h"
#include "scenes/fight_hud.h"
#include "tests/scenes/screen_boxes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// From 4:3 to 21:9, small to large, and a resize after the fight began: the
// HUD's top-level elements stay apart and on the screen, the enemy's bar
// (shown while an enemy is chosen) and the lit stars included.
TEST(FightHud, TheTopRowFitsEveryScreenWithoutOverlaps) {
  const std::vector<std::string> top{"HealthBack",  "EnemyHealthBack", "ScoreBar",
                                     "Counters",    "PauseButton",     "SoundButton"};
  const glm::ivec2 sizes[] = {{1024, 768}, {900, 700}, {800, 600}, {800, 480}, {1280, 720},
                              {2340, 1080}, {2560, 1080}, {3200, 1440}, {1680, 720}};
  StaticVariables::reset();
  eng::Engine engine;
  buildFightHud(engine.activeScene(), levelsData{});
  for (const glm::ivec2 screen : sizes) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    engine.input().setScreenSize(screen.x, screen.y);
    engine.step(frame);
    expectApartOnScreen(top, screen, [&](const std::string& name) {
      return engine.activeScene().find("FightCanvas/PlayAreaUi/" + name, true);
    });
  }
}

// A screen narrower than any board (a phone held upright, or a UI scaled up
// for thumbs): the result pages and the panels shrink to stay on it.
TEST(FightHud, PagesAndPanelsStayOnANarrowScreen) {
  const glm::ivec2 screen{600, 720};
  StaticVariables::reset();
  eng::Engine engine;
  engine.input().setScreenSize(screen.x, screen.y);
  buildFightHud(engine.activeScene(), levelsData{});
  engine.step(frame);
  for (const char* name : {"LevelComplete", "LevelFail", "PauseUi", "ExitUi", "StoryUi", "SkipLevelPopUp"}) {
    eng::GameObject* layer = engine.activeScene().find(std::string("FightCanvas/") + name, true);
    ASSERT_NE(layer, nullptr) << name;
    layer->setActive(true);
    engine.step(frame);
    const std::optional<glm::vec4> box = boxOf(*layer);
    ASSERT_TRUE(box) << name;
    EXPECT_TRUE(inside(*box, screen)) << name;
    layer->setActive(false);
  }
}

}  // namespace
