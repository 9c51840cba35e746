/*
 * Sells and equips the upgrade page's items and dresses the menu fighter in them. A buy or equip
 * press takes the category from the active stage and the item from selectedItem, lets the
 * equipment functions decide, then applies the look and has the stage refresh its controls. The
 * stage is reached through MenuStagePages::active; without one the category falls back to tattoos,
 * and the refresh and the way to the store do nothing. At start it also publishes the level table.
 */
#include "menus/menu_unlock_element_check.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/null_safe_ui.h"
#include "menus/flash_note.h"
#include "menus/stage/menu_stage_pages.h"
#include "progress/equipment.h"
#include "progress/static_variables.h"
#include "progress/upgrade_catalog.h"
#include "progress/wallet.h"

MenuUnlockElementCheck* MenuUnlockElementCheck::myScript = nullptr;

namespace {

using eng::ui::setActive;
using eng::ui::setText;

// The price lists as the state dump names them.
const std::pair<upgradePageList, const char*> priceFields[] = {{upgradePageList::jackets, "jacketCosts"},
                                                               {upgradePageList::strength, "strengthCosts"},
                                                               {upgradePageList::tattoos, "tatooCosts"},
                                                               {upgradePageList::glouses, "glousesCosts"}};

// The category on the page; tattoos, as the page first opens, without a stage.
upgradePageList currentCategory() {
  const MenuStagePages* stage = MenuStagePages::active;
  return stage ? stage->upgradeCategory() : upgradePageList::tattoos;
}

void wearTexture(const std::shared_ptr<eng::Material>& target,
                 const std::vector<std::shared_ptr<const eng::Texture>>& textures, int item) {
  // An item without a texture keeps the present one: with three textures, items 0 to 2 change the
  // material, while 3 or -1 do nothing.
  if (target && item >= 0 && item < static_cast<int>(textures.size()))
    target->mainTexture = textures[static_cast<std::size_t>(item)];
}

}  // namespace

void MenuUnlockElementCheck::bindMethods(eng::Methods<MenuUnlockElementCheck>& m) {
  m.add("OnUpgradeBuyButton", &MenuUnlockElementCheck::OnUpgradeBuyButton);
  m.add("SetEquipButton", &MenuUnlockElementCheck::SetEquipButton);
  m.add("CheckUpdatesForCharacter", &MenuUnlockElementCheck::CheckUpdatesForCharacter);
  m.add("OnStoreCall", &MenuUnlockElementCheck::OnStoreCall);
  m.add("AsksharePopUp", &MenuUnlockElementCheck::AsksharePopUp);
}

// The newest instance takes the pointer over from an earlier one.
void MenuUnlockElementCheck::onCreate() { myScript = this; }

void MenuUnlockElementCheck::onDestroy() {
  // An older instance destroyed after a newer one was created must not clear the newer one's
  // pointer.
  if (myScript == this) myScript = nullptr;
}

// The fight reads its level rules from the published table: the same one,
// not a copy.
void MenuUnlockElementCheck::start() {
  // Puts the selection back to the first item, whatever value the field was given before.
  selectedItem = 1;
  SetCurrentCharacterUpgrades();
  StaticVariables::_levelsData = levels;
}

std::string MenuUnlockElementCheck::coinsShortLine(int missing) {
  return "Need " + std::to_string(missing) + " more coins";
}

// Changes only what is seen; what is owned or worn is kept by the equipment functions. Strength
// has nothing to show.
void MenuUnlockElementCheck::applyLook(upgradePageList category, int item) {
  switch (category) {
    case upgradePageList::jackets:
      wearTexture(jacketTarget, jacketsTextures, item);
      // The model's visibility depends on the item as well as its texture, so both are set on each
      // change; the glove spikes work the same way.
      setActive(jacket, equipment::jacketShown(item));
      break;
    case upgradePageList::glouses:
      wearTexture(glouseTarget, glousesTextures, item);
      for (const auto& spike : spikes) setActive(spike, equipment::spikesShown(item));
      break;
    case upgradePageList::tattoos: wearTexture(tatooTarget, tatooTextures, item); break;
    case upgradePageList::strength: break;
  }
}

// Puts on the worn item of each category that has a look, which also replaces whatever the
// materials showed before.
void MenuUnlockElementCheck::SetCurrentCharacterUpgrades() {
  applyLook(upgradePageList::glouses, equipment::worn(upgradePageList::glouses));
  applyLook(upgradePageList::jackets, equipment::worn(upgradePageList::jackets));
  applyLook(upgradePageList::tattoos, equipment::worn(upgradePageList::tattoos));
}

// An owned item is equipped without charge; glove 3 is never sold. A player
// short of coins is told how many before the store swings in.
void MenuUnlockElementCheck::OnUpgradeBuyButton() {
  const upgradePageList category = currentCategory();
  const UpgradeItem* item = upgradeItem(category, selectedItem);
  // An item the catalogue does not list ends the press here, without a purchase or a refresh.
  if (!item) return;
  switch (equipment::buy(category, selectedItem, item->price)) {
    case equipment::Purchase::tooFewCoins:
      // The shortfall is price less balance: a price of 500 with 320 coins gives "Need 180 more
      // coins".
      sayCoinsShort(item->price - wallet::balance());
      OnStoreCall();
      break;
    case equipment::Purchase::bought:
    case equipment::Purchase::alreadyOwned: applyLook(category, selectedItem); break;
    case equipment::Purchase::notForSale: break;
  }
  // Refreshes after each outcome, refusals included, so the buttons match what is owned now.
  CheckUpdatesForCharacter();
}

void MenuUnlockElementCheck::sayCoinsShort(int missing) {
  // The text is set before the note shows, so it does not appear with the previous amount.
  setText(coinsShortText, coinsShortLine(missing));
  if (coinsShortNote) coinsShortNote->Show();
}

void MenuUnlockElementCheck::SetEquipButton() {
  const upgradePageList category = currentCategory();
  // A refused equip leaves the fighter's look as it was; the controls are refreshed either way.
  if (equipment::equip(category, selectedItem)) applyLook(category, selectedItem);
  CheckUpdatesForCharacter();
}

void MenuUnlockElementCheck::CheckUpdatesForCharacter() {
  if (MenuStagePages* stage = MenuStagePages::active) stage->showItemControls(selectedItem);
}

// The camera stays on the fighter; the store's back button returns here.
void MenuUnlockElementCheck::OnStoreCall() {
  if (MenuStagePages* stage = MenuStagePages::active) stage->openStoreFromUpgrades();
}

void MenuUnlockElementCheck::AsksharePopUp() { setActive(FreeCoinsShare_Page, true); }

void MenuUnlockElementCheck::describe(nlohmann::json& out) const {
  // Until the catalogue is loaded the price fields are left out of the dump rather than written as
  // empty lists.
  if (upgradeCatalogLoaded())
    for (const auto& [category, field] : priceFields) {
      std::vector<int> prices;
      for (const UpgradeItem& item : upgradeList(category)) prices.push_back(item.price);
      out[field] = prices;
    }
  out["selectedItem"] = selectedItem;
  out["themeNames"] = themeNames;
}
