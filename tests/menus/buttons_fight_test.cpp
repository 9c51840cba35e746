/*
 * Exercises the fight's buttons and back key: the advertisement each asks for, the panels and the
 * time scale, and the level or arena that the way out selects. Handlers are called by name on the
 * HUD's component or pressed as real buttons, and most ways out need one more frame before the
 * scene has changed. Selection travels between scenes in StaticVariables and the prefs, while the
 * arena is set on the current fight's manager, so tests write the former before entering a fight
 * and the latter after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/time/time.h"
#include "fight/character_control.h"
#include "menus/buttons.h"
#include "progress/static_variables.h"
#include "scenes/boot_scenes.h"
#include "tests/fight/game_manager_fixture.h"

namespace {

// A launch through the first scene, so the advertising broker lives across
// the loads, and on into a fight.
class FightButtons : public FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    registerBootScenes(engine.scenes());
    engine.scenes().loadScene("Boot");
    engine.step(frame);
    // The boot scene moves on by itself within this time; the assertion stops the test here if it
    // has not, before a fight is entered from the wrong place.
    run(1.1f);
    ASSERT_EQ(engine.scenes().currentSceneName(), "NewMenu");
    enterFight();
  }
  // Looks the handler up by its name, so a misspelt or renamed one shows when the test runs and
  // not when it is compiled.
  void call(const std::string& handler) { hud.buttons->method(handler).plain(*hud.buttons); }
  void backKey() {
    // The key is only queued until a frame runs, so the step belongs to the press; without it a
    // check would still see the old state.
    engine.input().keyPressed(eng::Key::Escape);
    engine.step(frame);
  }
  const std::vector<std::string>& requests() { return GameConfigs::mee->requests; }
  float timeScale() { return engine.time().timeScale(); }
};

TEST_F(FightButtons, AskForTheirAdvertisementBeforeLeaving) {
  struct Case {
    const char* handler;
    std::vector<std::string> requests;
    const char* destination;
  };
  const Case cases[] = {
      {"OnMenuClick", {"ad menu"}, "Loading:NewMenu"},
      {"LevelCompleteNext", {"ad levelcomplete"}, "Loading:ThemeSelection"},
      {"OnReplay", {"ad levelfail"}, "Loading:LevelSelection"},
      {"OnNextFightClick", {"ad levelcomplete"}, "Loading:SS_Level1"},
      {"OnRetryClick", {"ad levelfail"}, "Loading:SS_Level1"},
      {"OnMultiPLayerClick", {}, "MultiPlayer"},
  };
  for (const Case& c : cases) {
    enterFight();
    // The broker outlives the scene, so its list would still hold the requests of the case before.
    GameConfigs::mee->requests.clear();
    call(c.handler);
    EXPECT_EQ(requests(), c.requests) << c.handler;
    // No frame has run since the call: the request is already listed while the scene change waits
    // for the next step.
    EXPECT_EQ(engine.scenes().currentSceneName(), "Fight") << "the request returned before the way out";
    engine.step(frame);
    EXPECT_EQ(destination(), c.destination) << c.handler;
  }
}

TEST_F(FightButtons, PauseAsksForItsAdvertisementAndFreezesTime) {
  call("OnPauseClick");
  EXPECT_EQ(requests(), std::vector<std::string>{"ad pause"});
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(shown("PauseUi"));
}

TEST_F(FightButtons, TheBackKeyUnpauses) {
  call("OnPauseClick");
  backKey();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(shown("PauseUi"));
  EXPECT_FALSE(shown("ExitUi"));
}

// The back key is tried in each state in turn: before the tutorial it does nothing, after it the
// first press opens the pop-up and stops time, and the next closes it and restores time. Once the
// fight is won or lost it must not open.
TEST_F(FightButtons, TheBackKeyOffersTheExitOnlyAfterTheTutorialAndWhileTheFightIsOpen) {
  backKey();
  EXPECT_FALSE(shown("ExitUi")) << "tutorial not completed yet";
  engine.prefs().setString("tutoComplete", "true");
  backKey();
  EXPECT_TRUE(shown("ExitUi"));
  EXPECT_EQ(timeScale(), 0.0f);
  backKey();
  EXPECT_FALSE(shown("ExitUi")) << "a second back is the pop-up's STAY";
  EXPECT_EQ(timeScale(), 1.0f);
  backKey();
  EXPECT_TRUE(shown("ExitUi"));
  press("ExitNoButton");
  EXPECT_FALSE(shown("ExitUi"));
  EXPECT_EQ(timeScale(), 1.0f);
  for (bool win : {true, false}) {
    enterFight();
    if (win) {
      gm().OnlevelComplete();
    } else {
      gm().OnLevelFail();
    }
    backKey();
    EXPECT_FALSE(shown("ExitUi")) << (win ? "after a win" : "after a loss");
  }
}

// The panel on top alone takes touches and the back key: a tap on the HUD's
// pause button beneath it does nothing, and back is the panel's way out.
TEST_F(FightButtons, ThePanelOnTopTakesTouchesAndTheBackKey) {
  // With the tutorial completed a back key that missed the panel would open ExitUi, so the check
  // for it below has something to catch.
  engine.prefs().setString("tutoComplete", "true");
  const struct {
    const char* panel;
    std::function<void()> open;
  } cases[] = {
      {"PauseUi", [&] { call("OnPauseClick"); }},
      {"ExitUi", [&] { backKey(); }},
      {"StoryUi", [&] { ui().storyUi->setActive(true); }},
      {"SkipLevelPopUp", [&] { gm().SkipLevelPopUp->setActive(true); }},
  };
  for (const auto& c : cases) {
    enterFight();
    c.open();
    engine.step(frame);
    ASSERT_TRUE(shown(c.panel)) << c.panel;
    // Cleared after opening, because OnPauseClick has itself just asked for "ad pause"; anything
    // listed later comes from the tap.
    GameConfigs::mee->requests.clear();
    const glm::vec2 below = eng::screenPointOf(*eng::findObject("PauseButton"));
    engine.input().fingerDown(5, below);
    engine.input().fingerUp(5, below);
    run(0.1f);
    EXPECT_TRUE(requests().empty()) << c.panel << ": the pause button beneath took the tap";
    EXPECT_TRUE(eng::events().isPointerOverUI(5)) << c.panel;
    backKey();
    EXPECT_FALSE(shown(c.panel)) << c.panel;
    EXPECT_FALSE(shown("ExitUi")) << c.panel;
    // Checked for all four panels, so a way out that closes its panel but leaves time stopped
    // fails here.
    EXPECT_EQ(timeScale(), 1.0f) << c.panel;
  }
}

TEST_F(FightButtons, TheStorysNextButtonClosesTheFightsStory) {
  ui().storyUi->setActive(true);
  // The story is opened by hand, so the test also stops time by hand; otherwise the return to 1
  // would prove nothing.
  engine.time().setTimeScale(0.0f);
  press("StoryNextButton");
  EXPECT_FALSE(shown("StoryUi"));
  EXPECT_EQ(timeScale(), 1.0f);
}

// With the menu stage's controller registered the shared buttons serve it,
// and the fight's own panels are left alone.
TEST_F(FightButtons, ServeTheMenuStageWhenItsControllerIsRegistered) {
  eng::GameObject& menuStory = engine.activeScene().createObject("MenuStory");
  MenuManager& menu = engine.activeScene().createObject("MenuManager").addComponent<MenuManager>();
  menu.storyUi = menuStory;
  ASSERT_EQ(MenuManager::_instance, &menu);
  // The fight's story is open as well, so that its staying open shows the button closed the menu's
  // story and not both.
  ui().storyUi->setActive(true);
  press("StoryNextButton");
  EXPECT_FALSE(menuStory.activeSelf());
  EXPECT_TRUE(shown("StoryUi"));
  const auto fightPicture = ui().soundTarget->sprite;
  press("SoundButton");
  EXPECT_TRUE(StaticVariables::soundVal) << "the menu's switch mutes";
  EXPECT_EQ(ui().soundTarget->sprite, fightPicture) << "the fight's switch was not pressed";
}

// Each press down moves the target 0.1 and the release moves nothing: 1.0 becomes 1.1 after one
// step right and 0.9 after two steps left. Without isMineControl the first press leaves it at 1.0.
TEST_F(FightButtons, TheMoveButtonsNudgeTheFighterOnlyUnderItsOwnControl) {
  CharacterControl& player = engine.activeScene().createObject("Player").addComponent<CharacterControl>();
  player.target = {1.0f, 0.0f, 0.0f};
  call("OnMoveRightDown");
  EXPECT_EQ(player.target.x, 1.0f);
  player.isMineControl = true;
  call("OnMoveRightDown");
  call("OnMoveRightUp");
  EXPECT_FLOAT_EQ(player.target.x, 1.1f);
  call("OnMoveLeftDown");
  call("OnMoveLeftDown");
  call("OnMoveLeftUp");
  EXPECT_FLOAT_EQ(player.target.x, 0.9f);
}

// Both numberings of a level in arena 3 mean its second level (number 12).
TEST_F(FightButtons, TheResultButtonsAskForTheLevelFoughtOrTheNext) {
  struct Case {
    int arena, selected;
    const char* handler;
    int shown, storedTheme;
  };
  // Zero-based numbers: arena index 2 with place 1 gives 5 * 2 + 1 = 11, and a selected 11 already
  // is that number. Replay shows 11 and stores arena 3, counted from 1; next shows 12 and stores
  // no arena.
  const Case cases[] = {
      {2, 1, "OnReplay", 11, 3},          {2, 11, "OnReplay", 11, 3},       {2, 1, "LevelCompleteNext", 12, 0},
      {3, 4, "LevelCompleteNext", 19, 0},  // after the last level, the last again
      {0, 4, "LevelCompleteNext", 5, 0},   // the next arena's first level
  };
  for (const Case& c : cases) {
    engine.prefs().setInt("SelectedTheme", 0);
    StaticVariables::selectedLevel = c.selected;
    enterFight();
    // Set after enterFight, on the manager of the fight just built; set earlier, it would go to
    // the one being left.
    gm().arenaIndex = c.arena;
    call(c.handler);
    EXPECT_EQ(StaticVariables::levelToShow, c.shown) << c.handler << " " << c.arena << " " << c.selected;
    EXPECT_EQ(engine.prefs().getInt("SelectedTheme"), c.storedTheme) << c.handler;
  }
}

// NEXT FIGHT and RETRY stay in the flow the fight came from: the menu
// stage numbers levels 0..19 and arenas from 0, the level selection keeps a
// level's place in its arena and stores its number, and plays the first
// level of an arena as its tutorial fight. After the last level there is no
// next one: the arena choice opens.
TEST_F(FightButtons, NextFightAndRetryStayInTheFlowTheFightCameFrom) {
  struct Case {
    bool levelSelection;
    int arena, selected;
    const char* handler;
    const char* destination;
    int selectedAfter, themeAfter;
    int storedLevel, storedTheme;  // the level selection's keys (0: untouched)
    const char* tutoShown;
  };
  // In the level selection's flow, place 4 of arena index 0 is level 5, so the next is number 6:
  // place 0 of arena 2, stored as 6 and 2, with tutoShown "false" because it opens its arena. On
  // the stage the same fight leads to level 5 of arena index 1, and the stored keys stay 0.
  const Case cases[] = {
      {false, 0, 0, "OnNextFightClick", "Loading:SS_Level1", 1, 0, 0, 0, "true"},
      {false, 0, 4, "OnNextFightClick", "Loading:SS_Level2", 5, 1, 0, 0, "true"},
      {false, 2, 11, "OnRetryClick", "Loading:SS_Level3", 11, 2, 0, 0, "true"},
      {false, 3, 19, "OnNextFightClick", "Loading:ThemeSelection", 19, 3, 0, 0, "true"},
      {true, 0, 4, "OnNextFightClick", "Loading:SS_Level2", 0, 2, 6, 2, "false"},
      {true, 1, 1, "OnNextFightClick", "Loading:SS_Level2", 2, 2, 8, 2, "true"},
      {true, 1, 1, "OnRetryClick", "Loading:SS_Level2", 1, 2, 7, 2, "true"},
      {true, 0, 0, "OnRetryClick", "Loading:SS_Level1", 0, 1, 1, 1, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + (c.levelSelection ? " level selection " : " stage ") +
                 std::to_string(c.arena) + "/" + std::to_string(c.selected));
    engine.prefs().setInt("SelectedLevel", 0);
    engine.prefs().setInt("SelectedTheme", 0);
    StaticVariables::tutoShown = "true";
    StaticVariables::selectedLevel = c.selected;
    // The two flows count arenas differently, so the same arena index 1 is held as 2 for the level
    // selection and as 1 for the stage.
    StaticVariables::selectedThemeNumber = c.levelSelection ? c.arena + 1 : c.arena;
    StaticVariables::levelSelectionFlow = c.levelSelection;
    enterFight();
    gm().arenaIndex = c.arena;
    call(c.handler);
    engine.step(frame);
    EXPECT_EQ(destination(), c.destination);
    EXPECT_EQ(StaticVariables::selectedLevel, c.selectedAfter);
    EXPECT_EQ(StaticVariables::selectedThemeNumber, c.themeAfter);
    EXPECT_EQ(stored("SelectedLevel"), c.storedLevel);
    EXPECT_EQ(stored("SelectedTheme"), c.storedTheme);
    EXPECT_EQ(StaticVariables::tutoShown, c.tutoShown);
    EXPECT_EQ(StaticVariables::levelSelectionFlow, c.levelSelection) << "the flow holds for the next fight";
  }
  enterFight();
  // The last case left the flow flag true, so the button has to clear it for the check to pass.
  call("OnStartFightButtonClick");
  EXPECT_FALSE(StaticVariables::levelSelectionFlow) << "a fight chosen on the menu stage";
}

}  // namespace
