/*
 * Buys and equips gear on the menu stage's upgrade page and checks the outcome in the preference
 * store, on the page and on the fighter's model. Each test gives the player a number of coins,
 * enters the stage and presses buttons by the method name they call, so a button that is hidden or
 * wired to another method fails the test. The later tests cover the daily bonus panel, then carry
 * purchases into a fight and across a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/mesh_renderer.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"
#include "engine/time/date.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/menu_manager.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "scenes/arena_rig.h"
#include "scenes/game_scenes.h"
#include "tests/scenes/menu_stage_fixture.h"

namespace {

// The real menu stage, a later visit of the run, walked to the upgrade page
// the way a player's presses go.
class Shop : public MenuStageTest {
 protected:
  // The coins go into the store first and are loaded from there before the scene is built. The
  // intro is marked as shown so that the stage opens on its menu page.
  void enter(int coins) {
    engine.prefs().setInt("totalScore", coins);
    UnlockSetter::loadStoredValues();
    StaticVariables::introShown = true;
    enterScene("Menu");
    run(1.0f);
  }
  // Goes from the menu page through the arena choice, taking the arena with argument 0, to the
  // upgrades. Each press needs the page opened by the one before it.
  void toUpgrades() {
    press("OnPlayClick");
    press("OnThemesBtn", 0);
    press("OnUpgradePage");
  }
  // Clicks the one active button that calls the method, then lets the page move.
  void press(const std::string& method, eng::Button::Argument argument = {}) {
    // Buttons are gathered from every root and then narrowed by method, argument and active state,
    // as several buttons can share a method and differ only in argument. Should more than one
    // still match, the last one found is clicked. A failed assert returns from this helper only,
    // and the calling test goes on.
    std::vector<eng::Button*> all;
    for (const auto& root : eng::activeScene().roots()) root->getComponentsInChildren<eng::Button>(all, true);
    eng::Button* hit = nullptr;
    for (eng::Button* b : all)
      if (b->onClickName() == method && b->onClickArgument() == argument && b->isActiveAndEnabled()) hit = b;
    ASSERT_NE(hit, nullptr) << method;
    hit->click();
    run(1.5f);
  }
  // The search also finds inactive objects, so the answer depends on the whole parent chain being
  // active. A name that is not found counts as not shown.
  static bool shown(const char* name) {
    const eng::GameObject* o = eng::activeScene().find(name, true);
    return o && o->activeInHierarchy();
  }
  static std::string text(const char* name) {
    return eng::activeScene().find(name, true)->getComponent<eng::Text>()->text;
  }};

TEST_F(Shop, ExactlyThePriceBuysTheTattooAndDressesTheFighter) {
  // The balance equals the price, so 300 - 300 leaves 0 and the purchase must still go through.
  // The tattoo bought has index 1, which is why the second digit of the stored string turns to 1.
  enter(300);
  toUpgrades();
  EXPECT_EQ(text("upgradeCost"), "300");
  press("OnUpgradeBuyButton");
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 0);
  EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "01000");
  EXPECT_EQ(engine.prefs().getInt("currentSelectedTatoo"), 1);
  EXPECT_EQ(text("equipText"), "Equipped");
  EXPECT_FALSE(shown("upgradeBtn"));
  const MenuUnlockElementCheck& counter = *MenuManager::_instance->_menuUnlock;
  ASSERT_TRUE(counter.tatooTarget && counter.tatooTarget->mainTexture);
  EXPECT_EQ(counter.tatooTarget->mainTexture->name, "Tattoo1");
}

TEST_F(Shop, OneCoinShortOpensTheStoreWhoseBackButtonReturns) {
  // One coin below the price of 300: the press must leave both the balance and the owned tattoos
  // as they were, and open the store instead.
  enter(299);
  toUpgrades();
  press("OnUpgradeBuyButton");
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 299);
  EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "00000");
  EXPECT_EQ(MenuManager::_instance->_currentPage, Pages::Store);
  press("OnBackOfStore");
  EXPECT_EQ(MenuManager::_instance->_currentPage, Pages::Upgrades);
  EXPECT_TRUE(shown("upgradePage"));
}

// The control under the item reads what a press will do.
TEST_F(Shop, TheControlReadsBuyEquipOrEquipped) {
  // Reads the buy button's caption only while both it and the upgradeBtn object are visible;
  // otherwise the equipText label tells the state.
  auto state = [] {
    const eng::GameObject* buy = eng::activeScene().find("Btn_Buy", true);
    return shown("Btn_Buy") && shown("upgradeBtn") ? buy->getComponentInChildren<eng::Text>(true)->text
                                                   : text("equipText");
  };
  enter(20000);
  toUpgrades();
  EXPECT_EQ(state(), "Buy");
  EXPECT_TRUE(shown("CostCoin"));
  press("OnUpgradeBuyButton");
  EXPECT_EQ(state(), "Equipped");
  EXPECT_FALSE(shown("CostCoin"));
  // Buying item 2 puts it on in place of item 1. Going back to item 1 then shows something owned
  // but not worn, which is the Equip state.
  press("OnUpgradeSlection", 2);
  press("OnUpgradeBuyButton");
  press("OnUpgradeSlection", 1);
  EXPECT_EQ(state(), "Equip");
}

TEST_F(Shop, ShortOfCoinsTheNoteStillReadsOverTheStore) {
  enter(299);
  toUpgrades();
  press("OnUpgradeBuyButton");
  EXPECT_EQ(MenuManager::_instance->_currentPage, Pages::Store);
  EXPECT_TRUE(shown("CoinsShortNote"));
  // The number is the shortfall, 300 - 299 = 1.
  EXPECT_EQ(eng::activeScene().find("CoinsShortNote", true)->getComponentInChildren<eng::Text>(true)->text,
            "Need 1 more coins");
}

TEST_F(Shop, TheSignInGloveSaysSoAndCannotBeBought) {
  // With this many coins, a missing buy button cannot be put down to the price.
  enter(100000);
  toUpgrades();
  press("OnGlouseSelection");
  press("OnUpgradeSlection", 3);
  EXPECT_TRUE(shown("FConnectBtn"));
  EXPECT_FALSE(shown("Btn_Buy"));
  EXPECT_EQ(text("upgradeCost"), MenuManager::noSignInText);
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 100000);
}

// A claimed day stays on the panel until it is closed: its control reads
// CLAIMED and a second tap on it pays nothing.
TEST_F(Shop, TodaysBonusIsClaimedOnThePanelOnce) {
  const char* const caption = "Canvas/DailyBonus/_dailyBonus/Board/Day1/ClaimDay1/Claim/Text";
  enter(0);
  ASSERT_TRUE(shown("_dailyBonus"));
  EXPECT_EQ(text(caption), "CLAIM");
  press("Claim", 1);
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 100);
  EXPECT_TRUE(shown("_dailyBonus"));
  EXPECT_EQ(text(caption), "CLAIMED");
  // The claimed button must still be active, or press would fail to find it. The second click
  // reaches it and the balance stays at 100.
  press("Claim", 1);
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 100);
  EXPECT_EQ(engine.prefs().getInt("IsDailyBonusClaimed"), 1);
  press("OnCloseBonus");
  EXPECT_FALSE(shown("_dailyBonus"));
}

// Today's day is ringed, and the days of the streak before it ticked.
TEST_F(Shop, TheBonusRingsTodayAndTicksTheStreakBeforeIt) {
  // The marks are the expected days written as digits, so a wrong extra ring or tick also breaks
  // the match.
  struct Case {
    const char* lastVisit;  // nullptr: the first visit
    int storedStreak;
    const char* marks;
  };
  // Today is March 10. A visit on March 9 with a streak of 3 makes this day 4, with days 1 to 3
  // ticked. After a stored streak of 8 the ring stays on day 6, the panel's last, with the five
  // before it ticked.
  const Case cases[] = {
      {nullptr, 0, "ring 1, ticks "},
      {"3/9/2026 12:00:00 AM", 3, "ring 4, ticks 123"},
      {"3/7/2026 12:00:00 AM", 3, "ring 1, ticks "},  // a day missed starts over
      {"3/9/2026 12:00:00 AM", 8, "ring 6, ticks 12345"},
  };
  for (const Case& c : cases) {
    // All cases share one store, so the last visit is removed before each; otherwise the stage's
    // own writes would leak into the next case.
    engine.prefs().deleteKey("CheckDailyBonus");
    if (c.lastVisit) {
      engine.prefs().setString("CheckDailyBonus", c.lastVisit);
      engine.prefs().setInt("CheckDailyBonusDays", c.storedStreak);
      engine.prefs().setInt("IsDailyBonusClaimed", 1);
    }
    // The date is fixed before the stage is entered, because the panel is marked for the day on
    // which it opens.
    engine.clock().setToday(*eng::Date::fromIso("2026-03-10"));
    enter(0);
    std::string ring, ticks;
    for (int day = 1; day <= 6; ++day) {
      if (shown(("HighLight" + std::to_string(day)).c_str())) ring += std::to_string(day);
      if (shown(("Collected" + std::to_string(day)).c_str())) ticks += std::to_string(day);
    }
    EXPECT_EQ("ring " + ring + ", ticks " + ticks, c.marks) << (c.lastVisit ? c.lastVisit : "first visit");
  }
}

// What was bought on the stage is what the fighter wears in the next fight.
TEST_F(Shop, TheNextFightsFighterWearsWhatWasBought) {
  enter(20000);
  toUpgrades();
  press("OnJacketSelction");
  press("OnUpgradeSlection", 2);
  press("OnUpgradeBuyButton");
  press("OnGlouseSelection");
  press("OnUpgradeSlection", 4);
  press("OnUpgradeBuyButton");
  // The fight is entered in the same run with no reload of stored values, so this covers gear
  // passing straight from the stage to the fight.
  engine.scenes().loadScene("SS_Level1");
  engine.switchTo(engine.scenes().advance());
  run(0.1f);
  const eng::GameObject& player = *eng::findWithTag("Player");
  const eng::GameObject* jacket = player.find(std::string("Model/") + rig::torso + "/Jacket");
  ASSERT_NE(jacket, nullptr);
  EXPECT_TRUE(jacket->activeSelf());
  EXPECT_EQ(jacket->getComponent<eng::MeshRenderer>()->sharedMaterial->mainTexture->name, "Jacket2");
  const eng::GameObject* spikes = player.find(std::string("Model/") + rig::handR + "/Spikes");
  ASSERT_NE(spikes, nullptr);
  EXPECT_TRUE(spikes->activeSelf());
}

// Gear bought in one run is what the fighter wears when the game is started
// again: on the stage and in a fight.
TEST_F(Shop, GearBoughtBeforeARestartIsWornOnTheStageAndInAFight) {
  enter(20000);
  toUpgrades();
  press("OnJacketSelction");
  press("OnUpgradeSlection", 3);
  press("OnUpgradeBuyButton");
  press("OnGlouseSelection");
  press("OnUpgradeSlection", 4);
  press("OnUpgradeBuyButton");
  // A new launch on the same store: nothing carries over but what was stored.
  engine.restart(1);
  // The static variables are reset before the stored values are loaded, the same order as in
  // SetUp. The first-run values are not applied again, so the gear worn below has to come from the
  // store.
  registerGameScenes(engine.scenes());
  StaticVariables::reset();
  UnlockSetter::loadStoredValues();
  for (const std::string scene : {"Menu", "SS_Level1"}) {
    enterScene(scene.c_str());
    run(0.1f);
    // The stage's fighter is reached through the menu manager, the one in the fight by its tag.
    const eng::GameObject* player =
        scene == "Menu" ? &MenuManager::_instance->player->gameObject() : eng::findWithTag("Player");
    ASSERT_NE(player, nullptr) << scene;
    const eng::GameObject* jacket = player->find(std::string("Model/") + rig::torso + "/Jacket");
    ASSERT_NE(jacket, nullptr) << scene;
    EXPECT_TRUE(jacket->activeInHierarchy()) << scene;
    EXPECT_EQ(jacket->getComponent<eng::MeshRenderer>()->sharedMaterial->mainTexture->name, "Jacket3") << scene;
    // The gloves are a pair, so the spikes must show on both hands.
    for (const char* hand : {rig::handL, rig::handR}) {
      const eng::GameObject* spikes = player->find(std::string("Model/") + hand + "/Spikes");
      ASSERT_NE(spikes, nullptr) << scene;
      EXPECT_TRUE(spikes->activeInHierarchy()) << scene << " " << hand;
    }
  }
}

}  // namespace
