#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/state_dump.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/event_system.h"
#include "fight/game_manager.h"
#include "fight/player_bot.h"
#include "menus/menu_manager.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// A fresh install launched as the game launches: the real content and
// scenes, the first scene built at once, an empty preference store. Fingers
// tap buttons where they are drawn; a bot plays the fight.
class Walk : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticVariables::reset();
    LevelProgress::loadLevelName.reset();
    loadGameContent(contentDirectory());
    registerGameScenes(engine.scenes());
    engine.scenes().loadScene("Boot");
    engine.switchTo(engine.scenes().advance());
    noteScene();
  }

  void step() {
    if (bot) bot->beforeFrame();
    engine.step(frame);
    noteScene();
  }
  // The scene as the state dump reports it, each time it changes.
  void noteScene() {
    if (engine.scenes().currentSceneName() == lastScene) return;
    lastScene = engine.scenes().currentSceneName();
    scenes.push_back(eng::stateDump(engine)["scene"].get<std::string>());
  }
  bool runUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += frame) {
      if (done()) return true;
      step();
    }
    return done();
  }
  bool reach(const char* scene, float seconds = 5.0f) {
    return runUntil([&] { return engine.scenes().currentSceneName() == scene; }, seconds);
  }
  void wait(float seconds) { runUntil([] { return false; }, seconds); }
  // A finger down and up on the centre of the named button, as a player taps.
  void tap(const char* name) {
    const eng::GameObject* button = eng::findObject(name);
    ASSERT_NE(button, nullptr) << name << " is not on screen in " << engine.scenes().currentSceneName();
    const glm::vec2 at = eng::screenPointOf(*button);
    engine.input().fingerDown(nextFinger, at);
    engine.input().fingerUp(nextFinger++, at);
    step();
    step();
  }

  eng::Engine engine;
  std::optional<PlayerBot> bot;
  std::string lastScene;
  std::vector<std::string> scenes;
  int nextFinger = 1;
};

TEST_F(Walk, AFreshPlayerFightsTheTutorialAndGoesOnToTheArenas) {
  ASSERT_TRUE(reach("NewMenu"));
  wait(0.3f);
  tap("PlayButton");
  ASSERT_TRUE(reach("ThemeSelection"));
  wait(0.3f);
  tap("Theme1Button");
  ASSERT_TRUE(reach("LevelSelection"));
  wait(0.3f);
  tap("Level1Button");
  ASSERT_TRUE(reach("SS_Level1"));
  EXPECT_EQ(StaticVariables::tutoShown, "false");
  EXPECT_EQ(StaticVariables::selectedLevel, 0);
  EXPECT_EQ(engine.prefs().getInt("SelectedLevel"), 1);

  bot.emplace(7);
  ASSERT_TRUE(runUntil([] { return eng::findObject("CompleteNextButton") != nullptr; }, 120.0f))
      << "the tutorial fight was not won";
  EXPECT_EQ(engine.prefs().getInt("TotalUnlockedLevels"), 2);
  bot.reset();
  wait(1.5f);
  tap("CompleteNextButton");
  ASSERT_TRUE(reach("ThemeSelection"));

  EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "NewMenu", "Loading", "ThemeSelection", "Loading",
                                              "LevelSelection", "Loading", "SS_Level1", "Loading", "ThemeSelection"}));
}

// A stuck player short of the skip's price is sent to the menu stage's store
// page, and goes on from there to the upgrades.
TEST_F(Walk, AShortSkipOpensTheStagesStoreAndThePlayerGoesOn) {
  ASSERT_TRUE(reach("NewMenu"));
  engine.prefs().setInt("totalScore", 499);
  engine.scenes().loadScene("SS_Level1");
  ASSERT_TRUE(reach("SS_Level1"));
  wait(0.5f);
  GameManager::_instance->ShowSkipLevelPopUp();
  step();
  tap("SkipYesButton");
  ASSERT_TRUE(reach("Menu", 10.0f));
  // A first visit plays the intro and tells the story first.
  ASSERT_TRUE(runUntil([] { return eng::findObject("StoryNextButton") != nullptr; }, 30.0f)) << "no story";
  tap("StoryNextButton");
  ASSERT_TRUE(runUntil([] { return eng::findObject("storePage") != nullptr; }, 10.0f)) << "no store page";
  wait(2.0f);
  EXPECT_EQ(MenuManager::_instance->_currentPage, Pages::Store);
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 499);
  // The first day's bonus waits over it, as on any first visit of the day.
  tap("CloseBonus");
  wait(1.0f);
  EXPECT_EQ(MenuManager::_instance->_currentPage, Pages::Store);
  tap("UpgradesButton");
  wait(2.0f);
  EXPECT_EQ(MenuManager::_instance->_currentPage, Pages::Upgrades);
  EXPECT_NE(eng::findObject("upgradePage"), nullptr);
}

}  // namespace
