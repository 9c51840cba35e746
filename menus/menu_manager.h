#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/look/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/upgrade_page_list.h"
#include "uianim/pages.h"

class MenuUnlockElementCheck;

// The controller of the 3D menu stage "Menu". Other scenes leave it start-up
// requests in its statics: open the level selection, the upgrade page or the
// store as soon as the menu starts.
class MenuManager : public eng::Behaviour<MenuManager> {
 public:
  static MenuManager* _instance;
  static bool gotoLevelSelction;
  static bool gotoUpgradePage;
  static bool gotostore;

  Pages _currentPage = Pages::Menu;  // the page shown last
  eng::Ref<eng::GameObject> storyUi;

  void onEnable() override;
  void onDisable() override;
  void describe(nlohmann::json& out) const override;

  // The shared buttons' ways into the menu stage.
  void OnBackButton();
  void OnSoundClick();
  void OnStoryNextClick();

  // ---- The upgrade page: one category of equipment at a time, five item
  // pictures, the chosen item's level bar and price, and the controls to buy,
  // connect or equip it.
  upgradePageList _currentUpgradePage = upgradePageList::tattoos;
  eng::Ref<eng::Image> upgradeFill;
  std::vector<eng::Ref<eng::Image>> upgradeElements;
  std::vector<std::shared_ptr<const eng::Sprite>> tatooUpgrades, glouseUpgrades, jacketUpgrades, bodyUpgrades;
  eng::Ref<MenuUnlockElementCheck> _menuUnlock;
  bool onfromUpgradePage = false;  // the store was opened from the upgrade page
  eng::Ref<eng::Text> upgradeCost;
  eng::Ref<eng::Text> upgradeName;  // the chosen item's name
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

  // What the price line says for the sign-in glove while it is locked.
  static constexpr const char* noSignInText = "Needs a sign-in this game does not have";

 private:
  void chooseItem(int number);
  void switchCategory(upgradePageList category, const std::vector<std::shared_ptr<const eng::Sprite>>& sprites);
};
