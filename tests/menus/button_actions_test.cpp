#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "menus/button_actions.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// A selection screen with both strips on their first page; every other
// scene is an empty stand-in, so a press shows where it leads.
class Actions : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticVariables::reset();
    LevelProgress::loadLevelName.reset();
    for (const char* name : {"Loading", "NewMenu", "ThemeSelection", "LevelSelection", "Store", "SS_Level1", "SS_Level2",
                             "SS_Level3", "SS_Level4"})
      engine.scenes().registerScene(name, [](eng::Scene&) {});
    engine.scenes().registerScene("Screen", [this](eng::Scene& s) {
      s.createObject("GameConfigs").addComponent<GameConfigs>().menuDelay = 1000.0f;
      // The builder runs on every visit, so the pointer is renewed each time; one kept from before
      // enterScreen would refer to a screen that is gone.
      actions = &s.createObject("ButtonActions").addComponent<ButtonActions>();
      s.createObject("Themes");
      s.createObject("Levels");
    });
    enterScreen();
  }
  // The screen again, after a press has left it.
  void enterScreen() {
    // Only the scene is new: prefs and static variables keep what earlier presses left, as SetUp
    // alone resets the statics.
    engine.scenes().loadScene("Screen");
    engine.step(frame);
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += frame) engine.step(frame);
  }
  // Where the last press leads: the loading screen's target, once the frame
  // has ended in "Loading"; nothing while the screen stays.
  std::optional<std::string> destination() {
    engine.step(frame);
    if (engine.scenes().currentSceneName() != "Loading") return std::nullopt;
    return LevelProgress::loadLevelName;
  }
  static float x(const char* strip) { return eng::findObject(strip)->transform().localPosition().x; }
  void setTotal(std::optional<int> n) {
    // With no number the key stays unwritten, which stands for a fresh install and not for a
    // stored 0.
    if (n) engine.prefs().setInt("TotalUnlockedLevels", *n);
  }

  eng::Engine engine;
  ButtonActions* actions = nullptr;
};

TEST_F(Actions, PlayOnAFreshInstallOpensTheFirstLevelAndGoesToTheArenas) {
  actions->MenuPlay();
  EXPECT_EQ(engine.prefs().getInt("TotalUnlockedLevels"), 1);
  EXPECT_EQ(destination(), "ThemeSelection");
}

TEST_F(Actions, PlayKeepsTheProgressOfAnOldPlayer) {
  // Play writes 1 on a fresh install; a stored 7 must not be lowered to it.
  setTotal(7);
  actions->MenuPlay();
  EXPECT_EQ(engine.prefs().getInt("TotalUnlockedLevels"), 7);
}

TEST_F(Actions, AsksForTheAdvertisementsOfItsPlacementsAndNothingMore) {
  actions->MenuPlay();
  actions->Home();
  actions->Store();
  actions->MoreGames();
  engine.prefs().setInt("SelectedTheme", 1);
  // No frame runs between the presses, so they all reach the same screen, and the list checks the
  // order of the requests as well as their number.
  actions->Level1Sel();
  EXPECT_EQ(GameConfigs::mee->requests,
            (std::vector<std::string>{"ad menu", "ad levelselection", "more games", "ad levelselection"}));
}

TEST_F(Actions, HomeStoreAndTheMenuStageGoThroughTheLoadingScreen) {
  actions->Home();
  EXPECT_EQ(destination(), "NewMenu");
  enterScreen();
  actions->Store();
  EXPECT_EQ(destination(), "Store");
  enterScreen();
  actions->MenuStage();
  // "Menu" is not registered in this fixture; that does no harm because the target is only read,
  // not loaded.
  EXPECT_EQ(destination(), "Menu");
}

struct ArenaCase {
  std::optional<int> totalUnlocked;
  int theme;
  bool accepted;
};

class ArenaChoice : public Actions, public ::testing::WithParamInterface<ArenaCase> {};

// Arena n opens with its first level, number 5 * (n - 1) + 1. Arena 2 therefore needs 6 unlocked
// levels: 5 is refused and 6 accepted; arenas 3 and 4 need 11 and 16. Arena 1 opens even with
// nothing stored.
TEST_P(ArenaChoice, OpensTheLevelsOfAReachedArenaOnly) {
  const ArenaCase& c = GetParam();
  setTotal(c.totalUnlocked);
  // No arena has the number 9, so finding it afterwards proves that a refused press wrote nothing.
  engine.prefs().setInt("SelectedTheme", 9);
  const auto& m = actions->method("Theme" + std::to_string(c.theme) + "Sel");
  m.plain(*actions);
  if (c.accepted) {
    EXPECT_EQ(destination(), "LevelSelection");
    EXPECT_EQ(engine.prefs().getInt("SelectedTheme"), c.theme);
    EXPECT_EQ(StaticVariables::selectedThemeNumber, c.theme);
  } else {
    EXPECT_EQ(destination(), std::nullopt);
    EXPECT_EQ(engine.prefs().getInt("SelectedTheme"), 9);
    EXPECT_EQ(StaticVariables::selectedThemeNumber, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, ArenaChoice,
                         ::testing::Values(ArenaCase{std::nullopt, 1, true}, ArenaCase{std::nullopt, 2, false},
                                           ArenaCase{5, 2, false}, ArenaCase{6, 2, true}, ArenaCase{7, 3, false},
                                           ArenaCase{11, 3, true}, ArenaCase{15, 4, false}, ArenaCase{16, 4, true}));

// The level is its place in the arena, 1 to 5, while totalUnlocked counts through all arenas.
struct LevelCase {
  int theme;
  std::optional<int> totalUnlocked;
  int level;
  std::optional<std::string> destination;  // none: refused
  const char* tutoShown;
};

class LevelChoice : public Actions, public ::testing::WithParamInterface<LevelCase> {};

// In arena 2 with 7 levels unlocked, level 2 is number 5 * 1 + 2 = 7 and starts, while level 3 is
// number 8 and is refused. The tutorial flag and the zero-based level are written in both cases;
// the stored number and the flow flag change only when the level starts.
TEST_P(LevelChoice, StartsAnOpenLevelAndAlwaysSetsTheTutorialAndTheLevel) {
  const LevelCase& c = GetParam();
  setTotal(c.totalUnlocked);
  engine.prefs().setInt("SelectedTheme", c.theme);
  engine.prefs().setInt("SelectedLevel", 99);
  actions->method("Level" + std::to_string(c.level) + "Sel").plain(*actions);
  EXPECT_EQ(StaticVariables::tutoShown, c.tutoShown);
  EXPECT_EQ(StaticVariables::selectedLevel, c.level - 1);
  EXPECT_EQ(destination(), c.destination);
  // Arena 0 gives 5 * -1 + 1 = -4 for its level 1, which is below the 20 unlocked, so comparing
  // numbers alone would not refuse it.
  const int number = 5 * (c.theme - 1) + c.level;
  EXPECT_EQ(engine.prefs().getInt("SelectedLevel"), c.destination ? number : 99);
  EXPECT_EQ(StaticVariables::levelSelectionFlow, c.destination.has_value()) << "the fight knows where it came from";
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LevelChoice,
    ::testing::Values(
        // The very first level needs no stored progress and is the tutorial.
        LevelCase{1, std::nullopt, 1, "SS_Level1", "false"}, LevelCase{1, std::nullopt, 2, std::nullopt, "true"},
        LevelCase{2, 7, 1, "SS_Level2", "false"}, LevelCase{2, 7, 2, "SS_Level2", "true"},
        LevelCase{2, 7, 3, std::nullopt, "true"}, LevelCase{4, 20, 5, "SS_Level4", "true"},
        // No arena chosen, or a broken one: refused after the two writes.
        LevelCase{0, 20, 1, std::nullopt, "false"}, LevelCase{5, 20, 2, std::nullopt, "true"}));

TEST_F(Actions, GoToGamePlayWithoutAnArenaLoadsNothing) {
  engine.prefs().setInt("SelectedTheme", 0);
  actions->GoToGamePlay();
  EXPECT_EQ(destination(), std::nullopt);
}

// A page is 1000 units wide. The early repeats find the strip still at 0 and so aim at the same
// -1000; a press in mid-slide would start from a position between pages, and accepting it would
// leave the strip off its page grid.
TEST_F(Actions, NextSlidesOnePageAndIgnoresPressesDuringTheSlide) {
  actions->ThemeSelNext();
  actions->ThemeSelNext();  // same frame: an identical slide
  run(0.05f);
  actions->ThemeSelNext();  // still waiting out the delay: an identical slide
  run(0.3f);
  EXPECT_GT(x("Themes"), -1000.0f);
  EXPECT_LT(x("Themes"), 0.0f);
  actions->ThemeSelNext();  // between pages: dropped
  run(1.0f);
  EXPECT_EQ(x("Themes"), -1000.0f);
  actions->ThemeSelPrev();
  run(1.0f);
  EXPECT_EQ(x("Themes"), 0.0f);
}

TEST_F(Actions, TheEndsOfAStripStayPut) {
  actions->LvlSelPrev();
  run(1.0f);
  EXPECT_EQ(x("Levels"), 0.0f);
  // The level strip ends at -4000, its fifth page, and the theme strip at -3000, its fourth; each
  // is put there directly to save the slides.
  eng::findObject("Levels")->transform().setLocalPosition({-4000, 0, 0});
  actions->LvlSelNext();
  run(1.0f);
  EXPECT_EQ(x("Levels"), -4000.0f);
  eng::findObject("Themes")->transform().setLocalPosition({-3000, 0, 0});
  actions->ThemeSelNext();
  run(1.0f);
  EXPECT_EQ(x("Themes"), -3000.0f);
}

}  // namespace
