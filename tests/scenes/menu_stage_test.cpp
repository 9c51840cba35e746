#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh.h"
#include "engine/look/camera.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "menus/buttons.h"
#include "menus/menu_manager.h"
#include "progress/daily_bonus_ui_handler.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "tests/scenes/menu_stage_fixture.h"

namespace {

// The menu stage. Most cases come back to it later in the run, so the intro
// is over and the menu page shows at once.
class Stage : public MenuStageTest {
 protected:
  // A later visit closes today's bonus, which would take the back key first.
  void enter(bool laterVisit = true) {
    StaticVariables::introShown = laterVisit;
    enterScene("Menu");
    run(1.0f);
    if (DailyBonusUIHandler* bonus = laterVisit ? menu().openBonus() : nullptr) bonus->OnCloseBonus();
  }
  void backKey() {
    engine.input().keyPressed(eng::Key::Escape);
    run(1.0f);
  }
  MenuManager& menu() { return *MenuManager::_instance; }
  nlohmann::json described() {
    nlohmann::json out;
    menu().describe(out);
    return out;
  }
  std::string page() { return described()["_currentPage"]; }
  std::string target() { return menu().target ? menu().target->name() : ""; }
  static bool shown(const char* name) {
    const eng::GameObject* o = eng::activeScene().find(name, true);
    return o && o->activeInHierarchy();
  }
  static bool usable(const eng::Ref<eng::Button>& b) { return b->interactable; }
  Buttons& buttons() { return *eng::activeScene().find("Buttons")->getComponent<Buttons>(); }
  // A tap on a spot away from every page's and pop-up's buttons.
  void tapEmptySpot() {
    engine.input().fingerDown(7, {320.0f, 540.0f});
    engine.input().fingerUp(7, {320.0f, 540.0f});
  }
  bool tappable(const char* path) {
    const eng::GameObject* o = eng::activeScene().find(path);
    const eng::Button* b = o ? o->getComponent<eng::Button>() : nullptr;
    return b && engine.events().reach(*b) == eng::EventSystem::Reach::clicks;
  }
};

TEST_F(Stage, EachPageLeadsWhereItsButtonsAndTheBackKeySay) {
  struct Case {
    const char* path;
    std::function<void(MenuManager&)> go;
    const char* page;
    const char* pageObject;
    const char* camera;
    const char* backPage;
    const char* backCamera;
  };
  const Case cases[] = {
      {"settings", [](MenuManager& m) { m.OnSettingsClick(); }, "Settings", "Canvas/settingsPage", "settingBtnTarget",
       "Menu", "defaultTarget"},
      {"store", [](MenuManager& m) { m.OnStoreClick(); }, "Store", "Canvas/storePage", "storeBtTargt", "Menu",
       "defaultTarget"},
      {"arenas", [](MenuManager& m) { m.OnPlayClick(); }, "ThemeSelection", "Canvas/themeSelctionPage",
       "playBtnTarget", "Menu", "defaultTarget"},
      {"levels",
       [](MenuManager& m) {
         m.OnPlayClick();
         m.OnTheme(0);
       },
       "LevlSelection", "Canvas/levelSelPage", "playBtnTarget", "ThemeSelection", "playBtnTarget"},
      {"upgrades",
       [](MenuManager& m) {
         m.OnPlayClick();
         m.OnTheme(0);
         m.OnUpgradePageClick();
       },
       "Upgrades", "Canvas/upgradePage", "upgradeTarget", "Menu", "defaultTarget"},
  };
  for (const Case& c : cases) {
    enter();
    c.go(menu());
    run(1.5f);
    EXPECT_EQ(page(), c.page) << c.path;
    EXPECT_TRUE(shown(c.pageObject)) << c.path;
    EXPECT_FALSE(shown("Canvas/menuPage")) << c.path;
    EXPECT_EQ(target(), c.camera) << c.path;
    backKey();
    EXPECT_EQ(page(), c.backPage) << c.path;
    EXPECT_FALSE(shown(c.pageObject)) << c.path;
    EXPECT_EQ(target(), c.backCamera) << c.path;
  }
}

TEST_F(Stage, TheBackKeyOnTheMenuAsksBeforeTheGameEnds) {
  enter();
  backKey();
  EXPECT_TRUE(shown("Canvas/exitPopUp"));
  EXPECT_FALSE(shown("Canvas/menuPage"));
  buttons().OnCloseExitPopUp();
  run(1.0f);
  EXPECT_FALSE(shown("Canvas/exitPopUp"));
  EXPECT_TRUE(shown("Canvas/menuPage"));
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(engine.quitRequested());
  backKey();
  buttons().OnExitYesClick();
  EXPECT_TRUE(engine.quitRequested());
}

// Arena and level choice by the number of open levels, damaged counts
// included: a store may hold anything.
TEST_F(Stage, TheArenaAndLevelOpenedFollowTheOpenLevels) {
  struct Case {
    int unlocked;
    int theme;
    int card;  // opened by play
    int selected;
    const char* number;
    bool pre, next;
    bool secondArenaLocked;
  };
  const Case cases[] = {
      {1, 0, 0, 0, "1", false, false, true},   {6, 1, 1, 5, "1", false, false, false},
      {10, 1, 1, 9, "5", true, false, false},  {12, 0, 2, 0, "1", false, true, false},
      {12, 2, 2, 11, "2", true, false, false}, {20, 3, 3, 19, "5", true, false, false},
      {99, 3, 3, 19, "5", true, false, false}, {-4, 0, 0, 0, "1", false, false, true},
  };
  for (const Case& c : cases) {
    StaticVariables::unlockedLevels = c.unlocked;
    enter();
    menu().OnPlayClick();
    EXPECT_EQ(described()["displayingTheme"], c.card) << c.unlocked;
    EXPECT_EQ(usable(menu().preTheme), c.card != 0) << c.unlocked;
    EXPECT_EQ(usable(menu().nextTheme), c.card != 3) << c.unlocked;
    EXPECT_EQ(shown("Canvas/themeSelctionPage/viewRect/scrollVal/Theme2/LockCover"), c.secondArenaLocked) << c.unlocked;
    menu().OnTheme(c.theme);
    EXPECT_EQ(StaticVariables::selectedLevel, c.selected) << c.unlocked << " arena " << c.theme;
    EXPECT_EQ(menu().levelNo->text, c.number) << c.unlocked << " arena " << c.theme;
    EXPECT_EQ(usable(menu().preLevel), c.pre) << c.unlocked << " arena " << c.theme;
    EXPECT_EQ(usable(menu().nextLevel), c.next) << c.unlocked << " arena " << c.theme;
    EXPECT_TRUE(usable(menu().playFromLevelSel));
  }
}

TEST_F(Stage, LockedArenasAndLevelsStayClosed) {
  StaticVariables::unlockedLevels = 7;
  enter();
  menu().OnPlayClick();
  menu().OnTheme(2);
  run(1.0f);
  EXPECT_EQ(page(), "ThemeSelection");
  menu().OnTheme(1);
  EXPECT_EQ(StaticVariables::selectedLevel, 6);
  menu().OnLevels(2);
  EXPECT_EQ(StaticVariables::selectedLevel, 6) << "level 8 is not open";
  menu().OnLevels(0);
  EXPECT_EQ(StaticVariables::selectedLevel, 5);
  menu().OnLevelNextButton();
  menu().OnLevelNextButton();
  EXPECT_EQ(StaticVariables::selectedLevel, 6);
}

// A star digit outside 0 to 3 is a damaged store: it never lights more than three.
TEST_F(Stage, TheStarsShowTheDigitOfTheLevel) {
  const struct {
    char digit;
    int lit;
  } cases[] = {{'0', 0}, {'2', 2}, {'3', 3}, {'9', 3}, {'x', 0}};
  for (const auto& c : cases) {
    StaticVariables::unlockedLevels = 1;
    StaticVariables::unlockedStars = std::string(1, c.digit) + std::string(19, '0');
    enter();
    menu().OnPlayClick();
    menu().OnTheme(0);
    int lit = 0;
    for (const auto& star : menu().stars) lit += star->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.lit) << c.digit;
  }
}

TEST_F(Stage, AReturnToTheLevelsNeverOpensALockedLevel) {
  const struct {
    int selected, expected;
  } cases[] = {{3, 4}, {6, 6}};
  for (const auto& c : cases) {
    StaticVariables::unlockedLevels = 7;
    StaticVariables::selectedLevel = c.selected;
    MenuManager::gotoLevelSelction = true;
    enter();
    EXPECT_EQ(StaticVariables::selectedLevel, c.expected) << c.selected;
    EXPECT_EQ(page(), "LevlSelection") << c.selected;
    EXPECT_FALSE(MenuManager::gotoLevelSelction);
  }
}

TEST_F(Stage, APageShownAgainWhileItsHideIsPendingStaysShown) {
  enter();
  menu().OnSettingsClick();
  run(0.3f);
  menu().OnSettingsHomeClick();
  run(0.3f);
  menu().OnSettingsClick();
  run(1.5f);
  EXPECT_TRUE(shown("Canvas/settingsPage"));
  EXPECT_FALSE(shown("Canvas/menuPage"));
  EXPECT_EQ(page(), "Settings");
}

// The credits fade in, stay and fade out; a press meanwhile is ignored
// until the fade-out begins.
TEST_F(Stage, ASecondCreditsPressWaitsForTheFadeOut) {
  enter();
  menu().OnSettingsClick();
  run(1.0f);
  auto alpha = [&] { return menu().CreditText->color.a; };
  menu().OnCreditsClick();
  run(1.0f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-3);
  EXPECT_NEAR(menu().settingsMotto->color.a, 0.0f, 1e-3) << "the motto shows through the credits";
  menu().OnCreditsClick();
  run(0.1f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-3) << "the second press started another fade-in";
  run(0.95f);
  EXPECT_NEAR(alpha(), 0.0f, 1e-3);
  menu().OnCreditsClick();
  run(0.25f);
  EXPECT_GT(alpha(), 0.3f) << "a press after the fade-out began is taken";
}

TEST_F(Stage, TheStoreHomeButtonForgetsTheUpgradePage) {
  enter();
  menu().OnStoreClick();
  menu().onfromUpgradePage = true;
  menu().OnStoreHomeClick();
  EXPECT_FALSE(menu().onfromUpgradePage);
  run(1.0f);
  menu().OnStoreClick();
  menu().OnStoreBack();
  run(1.5f);
  EXPECT_EQ(page(), "Menu");
}

TEST_F(Stage, TheFirstVisitEndsInTheStoryWithTimeFrozen) {
  engine.prefs().deleteKey(prefKey(playerprefsStrings::BestScore));
  enter(false);
  run(20.0f);
  EXPECT_TRUE(shown("Canvas/storyUi"));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_EQ(engine.prefs().getString(storedKeys::IntroTextShown), "true");
  EXPECT_TRUE(engine.prefs().hasKey(prefKey(playerprefsStrings::BestScore)));
  EXPECT_TRUE(StaticVariables::introShown);
  buttons().OnStoryNextClicked();
  run(1.0f);
  EXPECT_FALSE(shown("Canvas/storyUi"));
  EXPECT_TRUE(shown("Canvas/menuPage"));
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

// Today's bonus must not cover the intro fight nor the story: it comes with
// the first page, at once on a later visit.
TEST_F(Stage, TheDailyBonusWaitsForTheFirstPage) {
  enter(false);
  for (int second = 0; second < 20 && !shown("storyUi"); ++second) {
    EXPECT_FALSE(shown("_dailyBonus")) << "at " << second << " s of the intro";
    run(1.0f);
  }
  ASSERT_TRUE(shown("storyUi"));
  EXPECT_FALSE(shown("_dailyBonus")) << "over the story";
  buttons().OnStoryNextClicked();
  run(0.1f);
  EXPECT_TRUE(shown("_dailyBonus"));
  EXPECT_TRUE(shown("menuPage"));

  StaticVariables::introShown = true;
  enterScene("Menu");
  run(0.1f);
  EXPECT_TRUE(shown("_dailyBonus")) << "a later visit on a day whose bonus waits";
}

// The camera flies in over the roof, watches the intro fight and swings to
// each page's marker; the fighters stand and lie in its way, and it never
// comes inside one of their parts.
TEST_F(Stage, TheCameraNeverEntersAFighter) {
  enter(false);
  const eng::Camera& camera = *eng::Camera::main();
  float closest = 1e9f;
  const auto watch = [&](float seconds) {
    for (float t = 0; t < seconds; t += frame) {
      engine.step(frame);
      for (const char* fighter : {"Player", "Opponent"}) {
        std::vector<eng::MeshFilter*> parts;
        eng::activeScene().find(fighter, true)->getComponentsInChildren(parts);
        for (const eng::MeshFilter* part : parts) {
          const eng::BoundingSphere s = eng::boundingSphere(*part->mesh).placed(part->transform().localToWorld());
          closest = std::min(closest, glm::distance(camera.transform().position(), s.center) - s.radius);
        }
      }
    }
  };
  watch(20.0f);
  ASSERT_TRUE(shown("storyUi"));
  buttons().OnStoryNextClicked();
  menu().openBonus()->OnCloseBonus();
  const std::function<void(MenuManager&)> walk[] = {
      [](MenuManager& m) { m.OnSettingsClick(); }, [](MenuManager& m) { m.OnSettingsHomeClick(); },
      [](MenuManager& m) { m.OnStoreClick(); },    [](MenuManager& m) { m.OnStoreHomeClick(); },
      [](MenuManager& m) { m.OnPlayClick(); },     [](MenuManager& m) { m.OnTheme(0); },
      [](MenuManager& m) { m.OnUpgradePageClick(); }, [](MenuManager& m) { m.OnUpgradePageHomeClick(); }};
  for (const auto& step : walk) {
    step(menu());
    watch(3.0f);
  }
  EXPECT_GT(closest, camera.nearClip) << "the camera came within " << closest << " of a fighter's part";
}

// The overlay on top takes the back key as its own way out: the story as its
// next button, the daily bonus as CLOSE, the exit pop-up as STAY. Only with
// none open does back ask before the game ends.
TEST_F(Stage, TheBackKeyActsOnTheOverlayOnTop) {
  enter(false);
  for (int second = 0; second < 20 && !shown("storyUi"); ++second) run(1.0f);
  ASSERT_TRUE(shown("storyUi"));
  struct Case {
    const char* open;
    const char* closedThen;
  };
  const Case cases[] = {{"storyUi", "_dailyBonus"}, {"_dailyBonus", nullptr}};
  for (const Case& c : cases) {
    ASSERT_TRUE(shown(c.open));
    if (c.closedThen) {
      ASSERT_FALSE(shown(c.closedThen)) << c.open;
    }
    backKey();
    EXPECT_FALSE(shown(c.open)) << c.open;
    EXPECT_FALSE(shown("exitPopUp")) << c.open;
    EXPECT_TRUE(shown("menuPage")) << c.open;
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << c.open;
  }
  backKey();
  EXPECT_TRUE(shown("exitPopUp"));
  backKey();
  EXPECT_FALSE(shown("exitPopUp"));
  EXPECT_TRUE(shown("menuPage"));
  EXPECT_FALSE(engine.quitRequested());
}

// A tap during the intro ends it where it would have ended: the story on a
// first launch, else the menu page built up, time at normal speed, and the
// same stored keys as the whole intro leaves.
TEST_F(Stage, ATapCutsTheIntroShortInTheStateItWouldReach) {
  for (const bool storySeen : {false, true}) {
    SCOPED_TRACE(storySeen ? "a later launch" : "the first launch");
    engine.prefs().deleteKey(prefKey(playerprefsStrings::BestScore));
    engine.prefs().setString(storedKeys::IntroTextShown, storySeen ? "true" : "false");
    enter(false);
    ASSERT_FALSE(StaticVariables::introShown) << "the intro is still on";
    tapEmptySpot();
    run(0.2f);
    EXPECT_EQ(shown("Canvas/storyUi"), !storySeen);
    EXPECT_EQ(engine.time().timeScale(), storySeen ? 1.0f : 0.0f);
    EXPECT_EQ(engine.prefs().getString(storedKeys::IntroTextShown), "true");
    EXPECT_TRUE(engine.prefs().hasKey(prefKey(playerprefsStrings::BestScore)));
    EXPECT_TRUE(StaticVariables::introShown);
    if (!storySeen) {
      EXPECT_TRUE(tappable("Canvas/storyUi/Board/StoryNextButton"));
      buttons().OnStoryNextClicked();
      run(0.2f);
    }
    if (DailyBonusUIHandler* bonus = menu().openBonus()) bonus->OnCloseBonus();
    // After the story the menu page comes in as any page does.
    if (!storySeen) tapEmptySpot();
    run(0.2f);
    EXPECT_EQ(page(), "Menu");
    EXPECT_TRUE(tappable("Canvas/menuPage/OnPlayClickButton"));
    run(3.0f);
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "the slow motion's glide must not pull it off normal speed";
    EXPECT_TRUE(menu().enemy->gameObject().activeInHierarchy()) << "the opponent lies where the intro leaves it";
  }
}

// Until a page has come in its buttons are off screen or flat and take no
// tap; a tap anywhere brings the whole page in at once.
TEST_F(Stage, ATapDuringAPageEntranceFinishesIt) {
  enter();
  buttons().OnSettingsClick();
  run(0.1f);
  ASSERT_FALSE(tappable("Canvas/settingsPage/HomeButton"));
  tapEmptySpot();
  run(0.1f);
  EXPECT_TRUE(tappable("Canvas/settingsPage/HomeButton"));
  const glm::vec3 title = eng::activeScene().find("Canvas/settingsPage/Title")->transform().localScale();
  EXPECT_EQ(glm::vec2(title), glm::vec2(1.0f));
}

TEST_F(Stage, ALaterVisitStartsWithTheFighterOnTheStand) {
  enter();
  const eng::Transform& fighter = menu().player->gameObject().transform();
  EXPECT_NEAR(fighter.position().x, -2.29f, 1e-4);
  EXPECT_NEAR(fighter.position().y, 30.0f, 1e-4);
  EXPECT_NEAR(fighter.position().z, 16.5f, 1e-4);
  EXPECT_NEAR(fighter.eulerAngles().y, 338.89f, 1e-2);
  EXPECT_FALSE(menu().enemy->gameObject().activeInHierarchy());
  EXPECT_TRUE(shown("Canvas/menuPage"));
  EXPECT_EQ(page(), "Menu");
}


TEST_F(Stage, TheCameraAtRestTurnsToItsMarkerWhenTheMarkerMoves) {
  enter();
  eng::Transform& camera = menu().transform();
  run(120.0f);
  const glm::vec3 rest = camera.position();
  run(1.0f);
  ASSERT_EQ(camera.position(), rest) << "the camera has come to rest behind the menu page's marker";
  eng::Transform& mark = menu().target->transform();
  mark.setPosition(mark.position() + glm::vec3(2.0f, 0.0f, 0.0f));
  run(1.0f);
  const glm::vec3 toMark = glm::normalize(mark.position() - camera.position());
  EXPECT_GT(glm::dot(camera.forward(), toMark), 0.9999f);
  EXPECT_GT(glm::distance(camera.position(), rest), 0.5f);
}

// Today's bonus comes over the first page; a page turned from under it
// closes it, so the back key then leads back from the new page.
TEST_F(Stage, LeavingThePageUnderTodaysBonusClosesIt) {
  StaticVariables::introShown = true;
  enterScene("Menu");
  run(1.0f);
  ASSERT_NE(menu().openBonus(), nullptr);
  menu().OnSettingsClick();
  run(1.0f);
  EXPECT_EQ(menu().openBonus(), nullptr);
  EXPECT_EQ(page(), "Settings");
  backKey();
  EXPECT_EQ(page(), "Menu");
}

}  // namespace
