#include "menus/stage/upgrade_page.h"

#include <string>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/null_safe_ui.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/equipment.h"
#include "progress/upgrade_catalog.h"
#include "progress/upgrade_effect.h"

using eng::ui::setActive;
using eng::ui::setText;

void UpgradePage::openOnTattoos() {
  for (std::size_t j = 0; j < upgradeElements.size() && j < tatooUpgrades.size(); ++j)
    if (upgradeElements[j]) upgradeElements[j]->sprite = tatooUpgrades[j];
  _currentUpgradePage = upgradePageList::tattoos;
  markTab();
  markItem(1);
}

void UpgradePage::OnJacketSelection() { switchCategory(upgradePageList::jackets, jacketUpgrades); }

void UpgradePage::OnGlouseSelection() { switchCategory(upgradePageList::glouses, glouseUpgrades); }

void UpgradePage::OnStrengthSelection() { switchCategory(upgradePageList::strength, bodyUpgrades); }

void UpgradePage::OnTatooSelection() { switchCategory(upgradePageList::tattoos, tatooUpgrades); }

// The tab of the category already shown changes nothing, not even the item.
// The five pictures pop in together; every category opens on item 1.
void UpgradePage::switchCategory(upgradePageList category,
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
  markTab();
  OnUpgradeClcik(1);
}

void UpgradePage::markTab() {
  for (upgradePageList c : upgradeCategories)
    setActive(tabMarks[static_cast<std::size_t>(c)], c == _currentUpgradePage);
}

void UpgradePage::markItem(int number) {
  for (std::size_t j = 0; j < itemMarks.size(); ++j) setActive(itemMarks[j], static_cast<int>(j) == number);
}

void UpgradePage::OnUpgradeClcik(int number) {
  if (upgradeFill) upgradeFill->setFillAmount(static_cast<float>(number) * 0.2f + 0.2f);
  chooseItem(number);
}

// Chooses item 1 and leaves the level bar as it is.
void UpgradePage::OnUpgradeClcik() { chooseItem(1); }

void UpgradePage::chooseItem(int number) {
  markItem(number);
  SetUpgrades(number);
  if (!_menuUnlock) return;
  _menuUnlock->selectedItem = number;
  _menuUnlock->CheckUpdatesForCharacter();
}

// The price comes from the catalogue, where the counter's buy reads it too.
// Glove 3 would need a sign-in, which this game does not have: the line says
// so instead of a price.
void UpgradePage::SetUpgrades(int number) {
  const UpgradeItem* item = upgradeItem(_currentUpgradePage, number);
  if (item) {
    setText(upgradeName, item->name);
    setText(effectLine, upgradeEffect(_currentUpgradePage, number));
  }
  const bool signInGlove = _currentUpgradePage == upgradePageList::glouses && number == equipment::signInGlove;
  const bool locked = signInGlove && !equipment::owns(upgradePageList::glouses, number);
  setActive(FConnectBtn, locked);
  setActive(Btn_Buy, !locked);
  if (signInGlove) showPrice(locked ? noSignInText : "", false);
  else if (item) showPrice(std::to_string(item->price), true);
}

// The coin stands only before a number: an owned item shows none.
void UpgradePage::showPrice(std::string text, bool coin) {
  setText(upgradeCost, std::move(text));
  setActive(costCoin, coin);
}

void UpgradePage::showOwnedView(bool equipped) {
  setActive(upgradeBtn, false);
  showPrice("", false);
  setActive(equipBtn, true);
  setText(equipText, equipped ? "Equipped" : "Equip");
}

void UpgradePage::showControls(int item) {
  const upgradePageList category = _currentUpgradePage;
  const bool owned = equipment::owns(category, item);
  const bool equipped = equipment::equipped(category) == item;
  if (owned) {
    showOwnedView(equipped);
    if (category == upgradePageList::glouses) setActive(FConnectBtn, false);
    return;
  }
  setActive(equipBtn, false);
  // The sign-in glove keeps the buy panel as it is and shows the connect control.
  const bool signIn = category == upgradePageList::glouses && item == equipment::signInGlove;
  if (!signIn) setActive(upgradeBtn, true);
  if (category == upgradePageList::glouses) setActive(FConnectBtn, signIn);
}
