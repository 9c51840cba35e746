/*
 * Drives the upgrade page through its click handlers and checks the controls, the stored purchases
 * and the fighter's textures. The fixture registers a menu stage wired to a fixed price catalogue;
 * start() then stores a balance, loads the saved state and opens that stage. Tests pick a tab and
 * an item on MenuManager and buy or equip through MenuUnlockElementCheck, which share the chosen
 * item. Preferences hold the saved state and StaticVariables the loaded copy, so a preference
 * written directly must be loaded again.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "menus/flash_note.h"
#include "menus/menu_manager.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "progress/upgrade_catalog.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

std::shared_ptr<const eng::Texture> texture(const std::string& name) {
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  return t;
}

// Numbers the names from 0, so a texture's name gives its index: look() returning "glove2" means
// that entry 2 was put on the material.
std::vector<std::shared_ptr<const eng::Texture>> textures(const char* prefix, int count) {
  std::vector<std::shared_ptr<const eng::Texture>> out;
  for (int i = 0; i < count; ++i) out.push_back(texture(prefix + std::to_string(i)));
  return out;
}

// A catalogue of these prices, in the categories' order, each item named
// after its category and place.
UpgradeCatalog catalogue(const std::array<std::array<int, itemsPerCategory>, upgradeCategoryCount>& prices) {
  UpgradeCatalog out;
  for (upgradePageList c : upgradeCategories)
    for (std::size_t i = 0; i < itemsPerCategory; ++i) {
      // The category's numeric value picks both the row of prices and the row of the result, so
      // the price rows must follow the enum's values: jackets, gloves, strength, tattoos.
      const auto k = static_cast<std::size_t>(c);
      out[k][i] = {std::string(upgradePageListName(c)) + " " + std::to_string(i), prices[k][i]};
    }
  return out;
}

// The upgrade page's controls and the menu fighter's looks, on a bare stage.
class UpgradeCounter : public ::testing::Test {
 protected:
  // Only registers the stage. Loading waits for start(), because the balance and the owned items
  // have to be in place before the page reads them.
  void SetUp() override {
    // These values are static and outlive a test, so without the reset one test's purchases would
    // reach the next.
    StaticVariables::reset();
    setUpgradeCatalog(catalogue({{{0, 600, 1500, 3000, 5000},
                                  {300, 900, 2000, 4000, 6000},
                                  {200, 700, 1600, 3200, 5500},
                                  {150, 300, 500, 800, 1200}}}));
    // Runs again at each load of the stage, which re-aims menu and counter at the new components.
    // A pointer to a stage object taken before a second start() must not be used after it.
    engine.scenes().registerScene("Menu", [this](eng::Scene& s) {
      eng::GameObject& camera = s.createObject("MenuCamera");
      menu = &camera.addComponent<MenuManager>();
      counter = &camera.addComponent<MenuUnlockElementCheck>();
      menu->_menuUnlock = counter;
      counter->jacketsTextures = textures("jacket", 5);
      counter->glousesTextures = textures("glove", 5);
      // Tattoos have one texture more than the other categories: index 5 is the bare skin worn
      // before any tattoo is bought, while the five items for sale are 0 to 4.
      counter->tatooTextures = textures("tattoo", 6);
      counter->jacketTarget = std::make_shared<eng::Material>();
      counter->glouseTarget = std::make_shared<eng::Material>();
      counter->tatooTarget = std::make_shared<eng::Material>();
      counter->jacket = &s.createObject("jacket");
      counter->spikes = {&s.createObject("spike1"), &s.createObject("spike2")};
      counter->levels = std::make_shared<const std::vector<levelsData>>(20, levelsData{2, 10, 100, 60});
      menu->upgradeBtn = &s.createObject("upgradeBtn");
      menu->Btn_Buy = &menu->upgradeBtn->createChild("Btn_Buy");
      menu->FConnectBtn = &s.createObject("FConnectBtn");
      menu->equipBtn = &s.createObject("equipBtn");
      menu->equipText = &menu->equipBtn->createChild("equipText").addComponent<eng::Text>();
      menu->upgradeCost = &s.createObject("upgradeCost").addComponent<eng::Text>();
      menu->upgradeFill = &s.createObject("upgradeFill").addComponent<eng::Image>();
      menu->effectLine = &s.createObject("effectLine").addComponent<eng::Text>();
      menu->costCoin = &s.createObject("CostCoin");
      for (auto& mark : menu->tabMarks) mark = &s.createObject("OpenMark");
      for (int j = 0; j < itemsPerCategory; ++j) menu->itemMarks.emplace_back(&s.createObject("ItemMark"));
      eng::GameObject& note = s.createObject("CoinsShortNote");
      counter->coinsShortNote = &note.addComponent<FlashNote>();
      counter->coinsShortText = &note.createChild("Text").addComponent<eng::Text>();
      // Hidden at the start, so finding the note active later shows that a refused purchase opened
      // it.
      note.setActive(false);
    });
  }
  // The order matters: first-run values go in, the balance is stored over them, and
  // loadStoredValues() copies the result into StaticVariables before the stage is loaded. Storing
  // the coins after that load would leave the loaded balance out of date.
  void start(int coins = 0) {
    UnlockSetter::applyFirstRunValues();
    engine.prefs().setInt("totalScore", coins);
    UnlockSetter::loadStoredValues();
    engine.scenes().loadScene("Menu");
    engine.step(frame);
    engine.step(frame);
  }
  // Reads the object's own flag, not its parents'. Btn_Buy can therefore count as shown while
  // upgradeBtn, which holds it, is hidden.
  bool shown(const eng::Ref<eng::GameObject>& o) { return o->activeSelf(); }
  // A material without a texture gives "", so a look that was never applied fails a comparison
  // instead of dereferencing null.
  std::string look(const std::shared_ptr<eng::Material>& m) { return m->mainTexture ? m->mainTexture->name : ""; }
  eng::Engine engine;
  MenuManager* menu = nullptr;
  MenuUnlockElementCheck* counter = nullptr;
};

TEST_F(UpgradeCounter, PublishesTheLevelTableAndDressesTheFighterForAFreshStart) {
  start();
  // Compares the shared pointers, so an equal copy of the table would not pass: the published
  // table must be the very one set on the counter.
  EXPECT_EQ(StaticVariables::_levelsData, counter->levels);
  EXPECT_EQ(counter->selectedItem, 1);
  EXPECT_EQ(look(counter->jacketTarget), "jacket0");
  EXPECT_EQ(look(counter->glouseTarget), "glove0");
  EXPECT_EQ(look(counter->tatooTarget), "tattoo5");
  EXPECT_FALSE(shown(counter->jacket));
  EXPECT_FALSE(shown(counter->spikes[0]));
}

TEST_F(UpgradeCounter, BuyingWithExactlyThePriceShowsTheItemEquipped) {
  start(300);
  // No tab is clicked first because the page opens on tattoos. Tattoo 1 costs 300 in the fixture's
  // catalogue, which is the whole balance here.
  menu->OnUpgradeClcik(1);
  EXPECT_EQ(menu->upgradeCost->text, "300");
  EXPECT_TRUE(shown(menu->upgradeBtn));
  EXPECT_FALSE(shown(menu->equipBtn));
  counter->OnUpgradeBuyButton();
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 0);
  EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "01000");
  EXPECT_EQ(look(counter->tatooTarget), "tattoo1");
  EXPECT_FALSE(shown(menu->upgradeBtn));
  EXPECT_TRUE(shown(menu->equipBtn));
  EXPECT_EQ(menu->equipText->text, "Equipped");
  EXPECT_EQ(menu->upgradeCost->text, "");
}

TEST_F(UpgradeCounter, OneCoinShortOpensTheStoreAndChangesNothing) {
  start(299);
  menu->OnUpgradeClcik(1);
  counter->OnUpgradeBuyButton();
  // The flag is raised on the way to the store, and the checks after it show that the refused
  // purchase left coins, ownership and look alone.
  EXPECT_TRUE(menu->onfromUpgradePage);
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 299);
  EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "00000");
  EXPECT_EQ(look(counter->tatooTarget), "tattoo5");
  EXPECT_TRUE(shown(menu->upgradeBtn));
}

// Gloves 3 and 4 carry spikes; the jacket model comes with jacket 1 on;
// equipping another owned item relabels the one worn before.
TEST_F(UpgradeCounter, EquippingChangesTheLooksAndTheLabels) {
  start(20000);
  menu->OnGlouseSelection();
  // Glove 4 is bought first and glove 2 second. Buying also equips, so this ends with 2 worn and 4
  // owned but unworn, the state needed for the "Equip" label. It also shows that the spikes of
  // glove 4 go away again.
  for (int item : {4, 2}) {
    menu->OnUpgradeClcik(item);
    counter->OnUpgradeBuyButton();
  }
  EXPECT_EQ(look(counter->glouseTarget), "glove2");
  EXPECT_FALSE(shown(counter->spikes[1]));
  menu->OnUpgradeClcik(4);
  EXPECT_EQ(menu->equipText->text, "Equip");
  counter->SetEquipButton();
  EXPECT_EQ(menu->equipText->text, "Equipped");
  EXPECT_TRUE(shown(counter->spikes[0]));
  EXPECT_TRUE(shown(counter->spikes[1]));
  menu->OnJacketSelection();
  menu->OnUpgradeClcik(2);
  // Jacket 2 is not owned yet, so this equip must do nothing and the look stays at jacket0. The
  // purchase just after it is what puts the jacket on.
  counter->SetEquipButton();
  EXPECT_EQ(look(counter->jacketTarget), "jacket0");
  counter->OnUpgradeBuyButton();
  EXPECT_TRUE(shown(counter->jacket));
  EXPECT_EQ(look(counter->jacketTarget), "jacket2");
}

// The refresh of the controls for every category, owned or not.
TEST_F(UpgradeCounter, TheControlsFollowOwnershipInEveryCategory) {
  start();
  // Makes strength item 2 owned without a purchase. The stage is already running, so the load that
  // follows is needed to bring the new string into StaticVariables; the clicks in the loop then
  // refresh the controls from it.
  engine.prefs().setString("unlockedStrength", "00100");
  UnlockSetter::loadStoredValues();
  struct Case {
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // menu is passed in when the case runs.
    void (*tab)(MenuManager&);
    int item;
    bool buy, equip, connect;
    const char* price;
    bool coin;
  };
  const Case cases[] = {
      {[](MenuManager& m) { m.OnJacketSelection(); }, 0, false, true, false, "", false},
      {[](MenuManager& m) { m.OnJacketSelection(); }, 3, true, false, false, "3000", true},
      {[](MenuManager& m) { m.OnStrengthSelection(); }, 2, false, true, false, "", false},
      {[](MenuManager& m) { m.OnStrengthSelection(); }, 4, true, false, false, "5500", true},
      {[](MenuManager& m) { m.OnTatooSelection(); }, 0, true, false, false, "150", true},
      {[](MenuManager& m) { m.OnGlouseSelection(); }, 2, true, false, false, "2000", true},
      {[](MenuManager& m) { m.OnGlouseSelection(); }, 3, true, false, true, MenuManager::noSignInText, false},
      {[](MenuManager& m) { m.OnGlouseSelection(); }, 4, true, false, false, "6000", true},
  };
  for (const Case& c : cases) {
    c.tab(*menu);
    menu->OnUpgradeClcik(c.item);
    const std::string what = std::string(upgradePageListName(menu->_currentUpgradePage)) + " " + std::to_string(c.item);
    EXPECT_EQ(shown(menu->upgradeBtn), c.buy) << what;
    EXPECT_EQ(shown(menu->equipBtn), c.equip) << what;
    EXPECT_EQ(shown(menu->FConnectBtn), c.connect) << what;
    // Checked apart from upgradeBtn: for an owned item the outer object is hidden while Btn_Buy
    // keeps its own flag set. Only the sign-in glove, which shows a notice in place of a price,
    // switches Btn_Buy itself off.
    EXPECT_EQ(shown(menu->Btn_Buy), !c.connect) << what;
    EXPECT_EQ(menu->upgradeCost->text, c.price) << what;
    EXPECT_EQ(shown(menu->costCoin), c.coin) << what;
  }
}

// The note counts exactly what the balance lacks, and the store still opens.
TEST_F(UpgradeCounter, ShortOfCoinsTheNoteSaysHowManyMore) {
  struct Case {
    int coins;
    bool jackets;
    int item;
    const char* note;
  };
  // The note is price minus balance: 300 - 299 gives 1 for tattoo 1, and 5000 - 1234 gives 3766
  // for jacket 4. A null note marks the case that can pay. It comes last, so no earlier case
  // leaves an item owned.
  const Case cases[] = {{0, false, 1, "Need 300 more coins"},
                        {299, false, 1, "Need 1 more coins"},
                        {1234, true, 4, "Need 3766 more coins"},
                        {300, false, 1, nullptr}};
  for (const Case& c : cases) {
    // Loading the stage anew for each case gives a hidden note and a fresh MenuManager, so neither
    // the note nor the store flag carries over.
    start(c.coins);
    if (c.jackets) menu->OnJacketSelection();
    menu->OnUpgradeClcik(c.item);
    counter->OnUpgradeBuyButton();
    EXPECT_EQ(counter->coinsShortNote->gameObject().activeSelf(), c.note != nullptr) << c.coins;
    EXPECT_EQ(menu->onfromUpgradePage, c.note != nullptr) << c.coins;
    if (c.note) {
      EXPECT_EQ(counter->coinsShortText->text, c.note) << c.coins;
    }
  }
}

// One price, read where the page shows it and where the buy pays it.
TEST_F(UpgradeCounter, ThePageAndTheBuyReadTheSamePriceFromTheCatalogue) {
  // Two prices that differ from the fixture's 300 show that neither the page nor the purchase has
  // the number built in. With price + 5 coins in hand, exactly 5 are left only if the amount
  // charged is the amount shown.
  for (int price : {777, 40}) {
    setUpgradeCatalog(catalogue({{{0, 600, 1500, 3000, 5000},
                                  {300, 900, 2000, 4000, 6000},
                                  {200, 700, 1600, 3200, 5500},
                                  {150, price, 500, 800, 1200}}}));
    // The first pass leaves tattoo 1 owned, and an owned item is not charged again. Dropping this
    // key lets start() put the first-run values back, so the second pass can buy the tattoo for 40
    // out of 45 coins.
    engine.prefs().deleteKey("unlockedStars");
    start(price + 5);
    menu->OnUpgradeClcik(1);
    EXPECT_EQ(menu->upgradeCost->text, std::to_string(price));
    counter->OnUpgradeBuyButton();
    EXPECT_EQ(engine.prefs().getInt("totalScore"), 5) << price;
    EXPECT_EQ(engine.prefs().getString("unlockedTatoos"), "01000") << price;
  }
}

TEST_F(UpgradeCounter, TheOpenTabAndTheChosenItemAreMarked) {
  // Writes one digit per mark in order, so a single comparison checks both that the right mark is
  // on and that the others are off: "0001" is the fourth tab alone.
  auto marked = [](const auto& marks) {
    std::string out;
    for (const auto& mark : marks) out += mark->activeSelf() ? '1' : '0';
    return out;
  };
  start();
  EXPECT_EQ(marked(menu->tabMarks), "0001");
  EXPECT_EQ(marked(menu->itemMarks), "01000");
  menu->OnJacketSelection();
  menu->OnUpgradeClcik(3);
  EXPECT_EQ(marked(menu->tabMarks), "1000");
  EXPECT_EQ(marked(menu->itemMarks), "00010");
  EXPECT_EQ(menu->effectLine->text, "takes 1/3 damage");
  // Item 3 was chosen under jackets; changing the tab moves the choice back to item 1, which is
  // why the item marks read "01000" again.
  menu->OnGlouseSelection();
  EXPECT_EQ(marked(menu->tabMarks), "0100");
  EXPECT_EQ(marked(menu->itemMarks), "01000");
  EXPECT_EQ(menu->effectLine->text, "+4 damage per hit");
}

TEST_F(UpgradeCounter, TheSignInGloveStaysLockedAndCostsNothing) {
  // Far more coins than any price in the catalogue, so a refusal here cannot come from a short
  // balance.
  start(100000);
  menu->OnGlouseSelection();
  menu->OnUpgradeClcik(3);
  counter->OnUpgradeBuyButton();
  EXPECT_EQ(engine.prefs().getInt("totalScore"), 100000);
  EXPECT_EQ(engine.prefs().getString("unlockedGlouses"), "00000");
  EXPECT_TRUE(shown(menu->FConnectBtn));
  EXPECT_FALSE(shown(menu->equipBtn));
}

// A category's tab pops the pictures in and opens on item 1, once.
TEST_F(UpgradeCounter, TheTabOfTheCategoryShownChangesNothing) {
  start();
  menu->OnUpgradeClcik(4);
  EXPECT_FLOAT_EQ(menu->upgradeFill->fillAmount(), 1.0f);
  // Tattoos are already open, so this click must keep item 4. A tab that reset its own page would
  // bring the choice back to 1.
  menu->OnTatooSelection();
  EXPECT_EQ(counter->selectedItem, 4);
  menu->OnJacketSelection();
  EXPECT_EQ(counter->selectedItem, 1);
  // No frame is stepped after the tab click, so this is the fill at the start of the pop-in,
  // before it grows.
  EXPECT_FLOAT_EQ(menu->upgradeFill->fillAmount(), 0.4f);
}

}  // namespace
