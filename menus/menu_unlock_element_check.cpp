#include "menus/menu_unlock_element_check.h"

#include <nlohmann/json.hpp>

#include "engine/ui/null_safe_ui.h"
#include "menus/stage/menu_stage_pages.h"
#include "progress/equipment.h"
#include "progress/static_variables.h"

MenuUnlockElementCheck* MenuUnlockElementCheck::myScript = nullptr;

namespace {

using eng::ui::setActive;

// The category on the page; tattoos, as the page first opens, without a stage.
upgradePageList currentCategory() {
  const MenuStagePages* stage = MenuStagePages::active;
  return stage ? stage->upgradeCategory() : upgradePageList::tattoos;
}

void wearTexture(const std::shared_ptr<eng::Material>& target,
                 const std::vector<std::shared_ptr<const eng::Texture>>& textures, int item) {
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

void MenuUnlockElementCheck::onCreate() { myScript = this; }

void MenuUnlockElementCheck::onDestroy() {
  if (myScript == this) myScript = nullptr;
}

// The fight reads its level rules from the published table: the same one,
// not a copy.
void MenuUnlockElementCheck::start() {
  selectedItem = 1;
  SetCurrentCharacterUpgrades();
  StaticVariables::_levelsData = levels;
}

const std::vector<int>& MenuUnlockElementCheck::costsOf(upgradePageList category) const {
  switch (category) {
    case upgradePageList::jackets: return jacketCosts;
    case upgradePageList::glouses: return glousesCosts;
    case upgradePageList::strength: return strengthCosts;
    case upgradePageList::tattoos: return tatooCosts;
  }
  return tatooCosts;
}

void MenuUnlockElementCheck::applyLook(upgradePageList category, int item) {
  switch (category) {
    case upgradePageList::jackets:
      wearTexture(jacketTarget, jacketsTextures, item);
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

void MenuUnlockElementCheck::SetCurrentCharacterUpgrades() {
  applyLook(upgradePageList::glouses, equipment::worn(upgradePageList::glouses));
  applyLook(upgradePageList::jackets, equipment::worn(upgradePageList::jackets));
  applyLook(upgradePageList::tattoos, equipment::worn(upgradePageList::tattoos));
}

// An owned item is equipped without charge; glove 3 is never sold.
void MenuUnlockElementCheck::OnUpgradeBuyButton() {
  const upgradePageList category = currentCategory();
  const std::vector<int>& costs = costsOf(category);
  if (selectedItem < 0 || selectedItem >= static_cast<int>(costs.size())) return;
  switch (equipment::buy(category, selectedItem, costs[static_cast<std::size_t>(selectedItem)])) {
    case equipment::Purchase::tooFewCoins: OnStoreCall(); break;
    case equipment::Purchase::bought:
    case equipment::Purchase::alreadyOwned: applyLook(category, selectedItem); break;
    case equipment::Purchase::notForSale: break;
  }
  CheckUpdatesForCharacter();
}

void MenuUnlockElementCheck::SetEquipButton() {
  const upgradePageList category = currentCategory();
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
  out["jacketCosts"] = jacketCosts;
  out["strengthCosts"] = strengthCosts;
  out["tatooCosts"] = tatooCosts;
  out["glousesCosts"] = glousesCosts;
  out["selectedItem"] = selectedItem;
  out["themeNames"] = themeNames;
}
