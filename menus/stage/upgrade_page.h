#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/look/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/upgrade_page_list.h"

class MenuStagePages;
class MenuUnlockElementCheck;

// The menu stage's upgrade page: one category of equipment at a time, five
// item pictures, the chosen item's level bar, name, what it does in a fight
// and price, and the controls to buy, connect or equip it. The open tab and
// the chosen item are marked. Part of the stage controller (`MenuManager`
// derives from it); the equipment counter does the buying and equipping.
class UpgradePage {
 public:
  // What the price line says for the sign-in glove while it is locked.
  static constexpr const char* noSignInText = "Locked (no sign-in)";

  upgradePageList _currentUpgradePage = upgradePageList::tattoos;
  eng::Ref<eng::Image> upgradeFill;
  std::vector<eng::Ref<eng::Image>> upgradeElements;
  std::vector<std::shared_ptr<const eng::Sprite>> tatooUpgrades, glouseUpgrades, jacketUpgrades, bodyUpgrades;
  eng::Ref<MenuUnlockElementCheck> _menuUnlock;
  eng::Ref<eng::Text> upgradeCost;
  eng::Ref<eng::Text> upgradeName;  // the chosen item's name
  eng::Ref<eng::Text> effectLine;   // what the chosen item does in a fight
  eng::Ref<eng::GameObject> costCoin;  // the coin before a price, shown with one
  std::array<eng::Ref<eng::GameObject>, upgradeCategoryCount> tabMarks;  // by category
  std::vector<eng::Ref<eng::GameObject>> itemMarks;                      // by item
  eng::Ref<eng::Text> equipText;
  eng::Ref<eng::GameObject> upgradeBtn;  // the buy panel
  eng::Ref<eng::GameObject> equipBtn;
  eng::Ref<eng::GameObject> FConnectBtn;
  eng::Ref<eng::GameObject> Btn_Buy;

  void OnJacketSelection();
  void OnGlouseSelection();
  void OnStrengthSelection();
  void OnTatooSelection();
  void OnUpgradeClcik(int number);
  void OnUpgradeClcik();
  void SetUpgrades(int number);

 protected:
  UpgradePage() = default;
  UpgradePage(const UpgradePage&) = default;
  UpgradePage& operator=(const UpgradePage&) = default;
  ~UpgradePage() = default;

  // The page as it first opens: the tattoos.
  void openOnTattoos();
  // Buy, equip or connect, as the chosen item's ownership allows.
  void showControls(int item);

 private:
  void chooseItem(int number);
  void markTab();
  void markItem(int number);
  void showPrice(std::string text, bool coin);
  void switchCategory(upgradePageList category, const std::vector<std::shared_ptr<const eng::Sprite>>& sprites);
  void showOwnedView(bool equipped);
};
