#include "menus/menu_manager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/tween/tween.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/equipment.h"
#include "progress/upgrade_catalog.h"

MenuManager* MenuManager::_instance = nullptr;
bool MenuManager::gotoLevelSelction = false;
bool MenuManager::gotoUpgradePage = false;
bool MenuManager::gotostore = false;

void MenuManager::onEnable() {
  if (!_instance) _instance = this;
}

void MenuManager::onDisable() {
  if (_instance == this) _instance = nullptr;
}

// The menu stage's pages, sound switch and story come with the stage itself.
void MenuManager::OnBackButton() {}

void MenuManager::OnSoundClick() {}

void MenuManager::OnStoryNextClick() {}

// ---- The upgrade page

namespace {

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void MenuManager::OnJacketSelection() { switchCategory(upgradePageList::jackets, jacketUpgrades); }

void MenuManager::OnGlouseSelection() { switchCategory(upgradePageList::glouses, glouseUpgrades); }

void MenuManager::OnStrengthSelection() { switchCategory(upgradePageList::strength, bodyUpgrades); }

void MenuManager::OnTatooSelection() { switchCategory(upgradePageList::tattoos, tatooUpgrades); }

// The tab of the category already shown changes nothing, not even the item.
// The five pictures pop in together; every category opens on item 1.
void MenuManager::switchCategory(upgradePageList category,
                                 const std::vector<std::shared_ptr<const eng::Sprite>>& sprites) {
  if (_currentUpgradePage == category) return;
  for (std::size_t j = 0; j < upgradeElements.size(); ++j) {
    eng::Image* picture = upgradeElements[j].get();
    if (!picture) continue;
    picture->transform().setLocalScale(glm::vec3{0.0f});
    eng::scaleTo(picture->gameObject(), {.x = 1, .y = 1, .time = 0.5f, .ease = eng::EaseType::easeOutBack});
    if (j < sprites.size()) picture->sprite = sprites[j];
  }
  _currentUpgradePage = category;
  OnUpgradeClcik(1);
}

void MenuManager::OnUpgradeClcik(int number) {
  if (upgradeFill) upgradeFill->setFillAmount(static_cast<float>(number) * 0.2f + 0.2f);
  chooseItem(number);
}

// Chooses item 1 and leaves the level bar as it is.
void MenuManager::OnUpgradeClcik() { chooseItem(1); }

void MenuManager::chooseItem(int number) {
  SetUpgrades(number);
  if (!_menuUnlock) return;
  _menuUnlock->selectedItem = number;
  _menuUnlock->CheckUpdatesForCharacter();
}

// Glove 3 would need a sign-in, which this game does not have: the line says
// so instead of a price.
void MenuManager::SetUpgrades(int number) {
  if (upgradeName && number >= 0 && number < itemsPerCategory)
    upgradeName->text = upgradeList(_currentUpgradePage)[static_cast<std::size_t>(number)].name;
  const bool signInGlove = _currentUpgradePage == upgradePageList::glouses && number == equipment::signInGlove;
  const bool locked = signInGlove && !equipment::owns(upgradePageList::glouses, number);
  setActive(FConnectBtn, locked);
  setActive(Btn_Buy, !locked);
  if (!upgradeCost) return;
  if (signInGlove) {
    upgradeCost->text = locked ? noSignInText : "";
    return;
  }
  const std::vector<int>* costs = _menuUnlock ? &_menuUnlock->costsOf(_currentUpgradePage) : nullptr;
  if (costs && number >= 0 && number < static_cast<int>(costs->size()))
    upgradeCost->text = std::to_string((*costs)[static_cast<std::size_t>(number)]);
}

void MenuManager::describe(nlohmann::json& out) const {
  out["_currentUpgradePage"] = upgradePageListName(_currentUpgradePage);
  out["onfromUpgradePage"] = onfromUpgradePage;
}
