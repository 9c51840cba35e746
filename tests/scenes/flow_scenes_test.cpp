/*
 * Drives the menu scenes on a real engine: a test stores preferences, enters a scene, presses
 * buttons or the back key, and reads the outcome from the live object tree. Time moves only when a
 * helper steps the engine, at a sixtieth of a second per frame. Static progress values are shared
 * by all tests and are reset before each one. Leaving a scene goes through the loading screen,
 * with the destination held in LevelProgress::loadLevelName.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/level_progress.h"
#include "menus/multi_player_menu.h"
#include "progress/levels_locks_check.h"
#include "progress/static_variables.h"
#include "progress/theme_lock_check.h"
#include "scenes/flow_scenes.h"
#include "tests/scenes/screen_boxes.h"

namespace {

using Wiring = std::map<std::string, std::string>;  // button object -> handler

// The races, the room, and a key per letter of the code pad.
Wiring multiPlayerWiring() {
  Wiring w{{"HomeButton", "Home"},
           {"QuickRaceButton", "OnQuickRaceClick"},
           {"FriendRaceButton", "OnCreateRoomClick"},
           {"DeleteButton", "OnCodeDeleteClick"},
           {"JoinButton", "OnJoinRoomClick"}};
  // The pad's keys share one handler and differ only by object name: a letter Q would give "KeyQ".
  for (char c : MultiPlayerMenu::codeAlphabet) w["Key" + std::string(1, c)] = "OnCodeKeyClick";
  return w;
}

// The test framework makes a new fixture for each test, and so a new engine with it; only static
// values carry over from one test to the next.
class FlowScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // These statics outlive the engine. Without the resets, a star string or a waiting scene name
    // from one test would reach the next.
    StaticVariables::reset();
    LevelProgress::loadLevelName.reset();
    registerFlowScenes(engine.scenes());
  }
  // The step after the load gives the scene a frame to run before a test reads it. Preferences
  // that shape a screen are therefore set before this call.
  void enter(const char* scene) {
    engine.scenes().loadScene(scene);
    engine.step(1.0f / 60.0f);
  }
  // Collects the buttons of the whole scene, hidden ones included, so those in a closed pop-up are
  // listed too. The result is keyed by object name, so two buttons of one name would show as a
  // single entry.
  static Wiring wiring() {
    Wiring out;
    std::vector<eng::Button*> buttons;
    for (const auto& root : eng::activeScene().roots()) root->getComponentsInChildren(buttons, true);
    for (const eng::Button* b : buttons) out[b->gameObject().name()] = b->onClickName();
    return out;
  }
  // The object at the path must exist and carry a Text; hidden objects are found as well.
  static std::string text(const char* path) { return eng::activeScene().find(path, true)->getComponent<eng::Text>()->text; }
  static float localX(const char* path) { return eng::activeScene().find(path, true)->transform().localPosition().x; }
  // Steps whole frames until the time is used up, so 0.1 seconds is about 6 frames and 2 seconds
  // about 120.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) engine.step(1.0f / 60.0f);
  }
  // The press goes in before the step, so the scene sees it during that frame.
  void backKey() {
    engine.input().keyPressed(eng::Key::Escape);
    engine.step(1.0f / 60.0f);
  }
  // Calls the button's click directly, so where it lies on the screen plays no part. A failed
  // assertion here leaves only this helper and not the calling test, which goes on with its next
  // line.
  void press(const char* name) {
    eng::GameObject* button = eng::findObject(name);
    ASSERT_NE(button, nullptr) << name;
    button->getComponent<eng::Button>()->click();
    engine.step(1.0f / 60.0f);
  }
  // The arrow can be pressed and is drawn so.
  static bool arrow(const char* name) {
    // Full opacity and being pressable must agree: an arrow with alpha 1 has to be interactable,
    // and one with any other alpha must not be. After that check one flag can stand for both.
    const eng::GameObject* b = eng::findObject(name);
    const float alpha = b->find("Arrow")->getComponent<eng::Image>()->color.a;
    EXPECT_EQ(b->getComponent<eng::Button>()->interactable, alpha == 1.0f) << name;
    return b->getComponent<eng::Button>()->interactable;
  }

  eng::Engine engine;
};

TEST_F(FlowScenes, EveryButtonCallsTheHandlerItsNameSays) {
  // The loading screen comes last: it leaves for the menu on its own.
  const std::vector<std::pair<std::string, Wiring>> expected{
      {"NewMenu",
       {{"PlayButton", "MenuPlay"}, {"StoreButton", "Store"}, {"MoreGamesButton", "MoreGames"},
        {"ExitYesButton", "OnExitYes"}, {"ExitNoButton", "OnExitNo"}, {"MenuStageButton", "MenuStage"},
        {"MultiPlayerButton", "OnMultiPLayerClick"}}},
      {"ThemeSelection",
       {{"HomeButton", "Home"}, {"PrevButton", "ThemeSelPrev"}, {"NextButton", "ThemeSelNext"},
        {"Theme1Button", "Theme1Sel"}, {"Theme2Button", "Theme2Sel"}, {"Theme3Button", "Theme3Sel"},
        {"Theme4Button", "Theme4Sel"}}},
      {"LevelSelection",
       {{"HomeButton", "Home"}, {"BackButton", "LvlSelBack"}, {"PrevButton", "LvlSelPrev"},
        {"NextButton", "LvlSelNext"}, {"Level1Button", "Level1Sel"}, {"Level2Button", "Level2Sel"}, {"Level3Button", "Level3Sel"},
        {"Level4Button", "Level4Sel"}, {"Level5Button", "Level5Sel"}}},
      {"Store", {{"HomeButton", "Home"}}},
      {"MultiPlayer", multiPlayerWiring()},
      {"Loading", {}},
  };
  // Whole maps are compared, so a missing button, an extra one and a wrong handler all fail. The
  // empty map for the loading screen means it may hold no buttons.
  for (const auto& [scene, buttons] : expected) {
    enter(scene.c_str());
    EXPECT_EQ(wiring(), buttons) << scene;
  }
}

// Page k of a strip lies 1000 units right of page k - 1, so the strip shows
// page k at x = -1000 k; each page but the first carries its lock.
TEST_F(FlowScenes, StripsHoldOnePagePerChoiceWithTheLocksWired) {
  // With the first arena chosen the strip should rest on its first page, at x = 0. The preference
  // stays set for the level screen further down.
  engine.prefs().setInt("SelectedTheme", 1);
  enter("ThemeSelection");
  EXPECT_EQ(localX("Canvas/Themes"), 0.0f);
  const ThemeLockCheck& themeLocks = *eng::findObject("ThemeLockCheck")->getComponent<ThemeLockCheck>();
  // The first theme has no lock, so the array begins with the second: theme t is found at t - 2,
  // and theme 4 at index 2.
  const eng::Ref<eng::GameObject>* themeLock[] = {&themeLocks.Theme2Lock, &themeLocks.Theme3Lock,
                                                  &themeLocks.Theme4Lock};
  for (int t = 1; t <= 4; ++t) {
    const std::string page = "Canvas/Themes/Theme" + std::to_string(t) + "Page";
    EXPECT_EQ(localX(page.c_str()), 1000.0f * static_cast<float>(t - 1));
    if (t > 1) {
      // The lock held by the component must be the very object under that page, not merely one
      // that is set.
      EXPECT_EQ(themeLock[t - 2]->get(), eng::activeScene().find(page + "/Theme" + std::to_string(t) + "Lock", true));
    }
  }
  enter("LevelSelection");
  EXPECT_EQ(localX("Canvas/Levels"), 0.0f);
  const LevelsLocksCheck& levelLocks = *eng::findObject("LevelsLocksCheck")->getComponent<LevelsLocksCheck>();
  const eng::Ref<eng::GameObject>* levelLock[] = {&levelLocks.Level2Lock, &levelLocks.Level3Lock,
                                                  &levelLocks.Level4Lock, &levelLocks.Level5Lock};
  for (int j = 1; j <= 5; ++j) {
    const std::string page = "Canvas/Levels/Level" + std::to_string(j) + "Page";
    EXPECT_EQ(localX(page.c_str()), 1000.0f * static_cast<float>(j - 1));
    if (j > 1) {
      EXPECT_EQ(levelLock[j - 2]->get(), eng::activeScene().find(page + "/Level" + std::to_string(j) + "Lock", true));
    }
  }
}

// An arena has five levels, so arena 3 begins at 2 * 5 + 1 = 11 and ends at 15. Its third card is
// level 13, and the hint on its lock names the level before it, 12.
TEST_F(FlowScenes, LevelCardsCarryTheNumbersOfTheChosenArena) {
  engine.prefs().setInt("SelectedTheme", 3);
  enter("LevelSelection");
  EXPECT_EQ(text("Canvas/Levels/Level1Page/Level1Button/Caption"), "LEVEL 11");
  EXPECT_EQ(text("Canvas/Levels/Level5Page/Level5Button/Caption"), "LEVEL 15");
  EXPECT_EQ(text("Canvas/Levels/Level3Page/Level3Lock/Hint"), "Win level 12 to open");
}

// Arena 3's cards show the digits 11 to 15 of the stars string.
TEST_F(FlowScenes, LevelCardsShowTheStarsKeptForTheirLevel) {
  // The first ten digits belong to arenas 1 and 2. Index 10 onward reads 3, 1, 2, 0, 0, the counts
  // expected for the five cards.
  StaticVariables::unlockedStars = "00000000003120000000";
  engine.prefs().setInt("SelectedTheme", 3);
  enter("LevelSelection");
  const int expected[] = {3, 1, 2, 0, 0};
  for (int level = 1; level <= 5; ++level) {
    const std::string card = "Canvas/Levels/Level" + std::to_string(level) + "Page/Level" + std::to_string(level) + "Button";
    int lit = 0;
    // The three star objects exist on each card; a star counts as lit when its image is enabled.
    for (const char* star : {"/Star1", "/Star2", "/Star3"})
      lit += eng::activeScene().find(card + star, true)->getComponent<eng::Image>()->enabled() ? 1 : 0;
    EXPECT_EQ(lit, expected[level - 1]) << card;
  }
}

TEST_F(FlowScenes, TheStoreShowsTheStoredBalance) {
  // The balance is stored under this key and shown as bare digits, with no separators.
  engine.prefs().setInt("totalScore", 1234);
  enter("Store");
  EXPECT_EQ(text("Canvas/CoinBalance/CoinsText"), "1234");
}

// The back key steps toward the menu; there it asks before the game ends.
TEST_F(FlowScenes, TheBackKeyStepsBackTowardTheMenuAndThereAsksToLeave) {
  // Pairs of the scene the key is pressed in and the scene it should lead to.
  const std::pair<const char*, const char*> steps[] = {{"LevelSelection", "ThemeSelection"},
                                                       {"ThemeSelection", "NewMenu"},
                                                       {"Store", "NewMenu"},
                                                       {"MultiPlayer", "NewMenu"}};
  for (const auto& [from, to] : steps) {
    enter(from);
    backKey();
    // One frame after the key the loading screen is already up, and the destination is known only
    // from the stored name.
    EXPECT_EQ(engine.scenes().currentSceneName(), "Loading") << from;
    EXPECT_EQ(LevelProgress::loadLevelName, to) << from;
    // Two seconds must outlast the loading screen, which moves on to the destination by itself.
    run(2.0f);
    EXPECT_EQ(engine.scenes().currentSceneName(), to) << from;
  }
  enter("NewMenu");
  backKey();
  ASSERT_NE(eng::findObject("exitPopUp"), nullptr);
  EXPECT_EQ(engine.scenes().currentSceneName(), "NewMenu");
  backKey();
  EXPECT_EQ(eng::findObject("exitPopUp"), nullptr) << "a second press closes it";
  // Opens the pop-up again, because press() needs its button to be showing. Answering no must
  // close it without asking the engine to quit.
  backKey();
  press("ExitNoButton");
  EXPECT_EQ(eng::findObject("exitPopUp"), nullptr);
  EXPECT_FALSE(engine.quitRequested());
  backKey();
  press("ExitYesButton");
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(FlowScenes, TheLevelChoiceLeadsBackToTheArenas) {
  enter("LevelSelection");
  press("BackButton");
  // Checks only the stored destination; the trip through the loading screen is followed in the
  // back key test.
  EXPECT_EQ(LevelProgress::loadLevelName, "ThemeSelection");
}

TEST_F(FlowScenes, MoreGamesAnswersWithANoteThatGoesAgain) {
  enter("NewMenu");
  EXPECT_EQ(eng::findObject("MoreGamesNotice"), nullptr);
  press("MoreGamesButton");
  EXPECT_NE(eng::findObject("MoreGamesNotice"), nullptr);
  // The note has to be gone within three seconds, about 180 frames, without another press.
  run(3.0f);
  EXPECT_EQ(eng::findObject("MoreGamesNotice"), nullptr);
}

// A refused card shakes its lock and comes to rest where it stood, however
// often it is pressed.
TEST_F(FlowScenes, ALockedCardShakesAndSettles) {
  // With a single level unlocked, the third card is refused.
  engine.prefs().setInt("TotalUnlockedLevels", 1);
  engine.prefs().setInt("SelectedTheme", 1);
  enter("LevelSelection");
  const float x = localX("Canvas/Levels/Level3Page/Level3Lock");
  press("Level3Button");
  run(0.1f);
  EXPECT_NE(localX("Canvas/Levels/Level3Page/Level3Lock"), x);
  // This press lands while the first shake is still moving the lock. Were the resting place read
  // again at this moment, the lock would settle beside its old spot.
  press("Level3Button");
  run(1.0f);
  // The comparison is exact, so the shake must end by putting the lock back at its starting x and
  // not merely close to it.
  EXPECT_EQ(localX("Canvas/Levels/Level3Page/Level3Lock"), x);
  EXPECT_EQ(engine.scenes().currentSceneName(), "LevelSelection");
}

TEST_F(FlowScenes, TheArrowsAreDimmedAtEitherEndOfTheStrip) {
  enter("ThemeSelection");
  run(0.2f);
  EXPECT_FALSE(arrow("PrevButton"));
  EXPECT_TRUE(arrow("NextButton"));
  // Moves the strip by hand to its second page, which has a neighbour on both sides. The short run
  // afterwards lets the arrows catch up; at -3000 the strip shows page 4, the last.
  eng::findObject("Themes")->transform().setLocalPosition({-1000, 0, 0});
  run(0.1f);
  EXPECT_TRUE(arrow("PrevButton"));
  EXPECT_TRUE(arrow("NextButton"));
  eng::findObject("Themes")->transform().setLocalPosition({-3000, 0, 0});
  run(0.1f);
  EXPECT_TRUE(arrow("PrevButton"));
  EXPECT_FALSE(arrow("NextButton"));
}

// From 4:3 to 21:9 the selection screens keep their title, corner buttons
// and arrows, and the race screen its races and code pad, on the screen and
// clear of each other.
TEST_F(FlowScenes, TheSelectionScreensFitEveryScreenWithoutOverlaps) {
  const glm::ivec2 sizes[] = {{1024, 768}, {800, 600}, {1280, 720}, {2340, 1080}, {2560, 1080}};
  const std::pair<const char*, std::vector<std::string>> screens[] = {
      {"ThemeSelection", {"Title", "HomeButton", "PrevButton", "NextButton"}},
      {"LevelSelection", {"Title", "HomeButton", "BackButton", "PrevButton", "NextButton"}},
      {"MultiPlayer", {"Title", "HomeButton", "Races/QuickRaceButton", "Races/FriendRaceButton", "Races/CodePad"}},
  };
  for (const auto& [scene, names] : screens) {
    for (const glm::ivec2 screen : sizes) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
      // The size is set before the scene is entered, so the scene is loaded anew and laid out for
      // each screen shape.
      engine.input().setScreenSize(screen.x, screen.y);
      enter(scene);
      expectApartOnScreen(names, screen,
                          [](const std::string& name) { return eng::activeScene().find("Canvas/" + name, true); });
    }
  }
}

}  // namespace
