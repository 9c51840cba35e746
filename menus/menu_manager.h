#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/look/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/upgrade_page_list.h"
#include "uianim/for_menu_animations.h"
#include "uianim/pages.h"

class MenuUnlockElementCheck;

// The controller of the 3D menu stage "Menu", on the menu camera: its own
// pose is the camera's. It plays the first visit's intro, keeps the page shown
// and swings the camera to that page's marker, answers the back key, runs the
// settings, the store and the arena and level choice, and shows the coins.
// Other scenes leave it start-up requests in its statics.
class MenuManager : public eng::Behaviour<MenuManager> {
 public:
  static MenuManager* _instance;
  static bool gotoLevelSelction;
  static bool gotoUpgradePage;
  static bool gotostore;

  eng::Ref<eng::Animator> enemy;
  eng::Ref<eng::Animator> player;
  eng::Ref<eng::GameObject> target;  // the marker the camera follows
  eng::Ref<eng::GameObject> defaultTarget;
  eng::Ref<eng::GameObject> playBtnTarget;
  eng::Ref<eng::GameObject> storeBtTargt;
  eng::Ref<eng::GameObject> settingBtnTarget;
  eng::Ref<eng::GameObject> upgradeTarget;
  float smooth = 0.3f;
  float distance = 5.0f;
  eng::Prefab _hitParticle1;
  eng::Prefab _hitParticle2;
  eng::Ref<eng::GameObject> _partiPos;

  eng::Ref<ForMenuAnimations> menuPage;
  eng::Ref<ForMenuAnimations> themeSelctionPage;
  eng::Ref<ForMenuAnimations> storePage;
  eng::Ref<ForMenuAnimations> settingsPage;
  eng::Ref<ForMenuAnimations> upgradePage;
  eng::Ref<ForMenuAnimations> levelSelPage;

  eng::Ref<eng::Button> playFromLevelSel;
  eng::Ref<eng::Button> nextTheme;
  eng::Ref<eng::Button> preTheme;
  eng::Ref<eng::Button> nextLevel;
  eng::Ref<eng::Button> preLevel;
  eng::Ref<eng::GameObject> playText;
  eng::Ref<eng::Image> settignImage;
  eng::Ref<eng::Text> CreditText;
  eng::Ref<eng::Text> levelNo;
  eng::Ref<eng::GameObject> scrollVal;
  std::array<eng::Ref<eng::Text>, 4> _levelInfoTexts;  // target, time, hits, reward
  std::array<eng::Ref<eng::Image>, 3> stars;
  bool onfromUpgradePage = false;  // the store was opened from the upgrade page
  eng::Ref<eng::Text> totalScore;
  eng::Ref<eng::GameObject> levelInfoPlay;
  eng::Ref<eng::Text> themeName;
  eng::Ref<eng::GameObject> theme2LockText;
  eng::Ref<eng::GameObject> theme3LockText;
  eng::Ref<eng::GameObject> theme4LockText;
  eng::Ref<eng::GameObject> theme2LockTex;
  eng::Ref<eng::GameObject> theme3Tex;
  eng::Ref<eng::GameObject> theme4Tex;
  Pages _currentPage = Pages::Menu;  // the page shown last
  eng::Ref<eng::GameObject> exitPopUp;
  eng::Ref<eng::GameObject> storyUi;
  // What the daily bonus panel lies on: closed while the intro and the story
  // play, it opens with the stage's first page, and the panel shows on it
  // while today's bonus waits.
  eng::Ref<eng::GameObject> dailyBonusLayer;
  eng::Ref<eng::Image> soundTarget;
  std::shared_ptr<const eng::Sprite> soundOff;
  std::shared_ptr<const eng::Sprite> soundOn;

  static void bindMethods(eng::Methods<MenuManager>& m);

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void describe(nlohmann::json& out) const override;

  // The intro, by animation events and delayed calls.
  void OnCompleteAnimation();
  void After();
  void completeAnimRun();
  eng::Routine OffRun();
  void AfterDelay();
  void HitParticles();

  void OnStoryNextClick();
  void OnSettingsClick();
  void OnSettingsHomeClick();
  void OnStoreClick();
  void OnStoreHomeClick();
  void OnStoreBack();
  void OnCreditsClick();
  void FadeSettingPage(float val);
  void tweenOver();
  void OnSoundClick();
  void OnBackButton();
  // The exit pop-up's way back: the menu page shows again.
  void CloseExitPopUp();

  // Arena and level choice.
  void OnPlayClick();
  void DirectToLevelSel();
  void NextThemeClicked();
  void PrevThemeClicked();
  void OnThemeLockClick();
  void AfterTheme1();
  void AfterTheme2();
  void AfterTheme3();
  void OnTheme(int number);
  void OnThemeBack();
  void SetLevelDetailsFromThemeSel();
  void OnLevels(int number);
  void OnLevelNextButton();
  void OnLevelPrevButton();
  void SetLevelDetails(int number);
  void SetTextsForLevels(int number);
  void GamePlayButtonClick();
  void LevelSelBackClick();
  void LevelSelHomeClick();

  // The upgrade page's frame.
  void OnUpgradePageClick();
  void OnUpgradePageHomeClick();
  // The store's way to spend coins.
  void OnStoreUpgradesClick();

  // ---- The upgrade page: one category of equipment at a time, five item
  // pictures, the chosen item's level bar and price, and the controls to buy,
  // connect or equip it.
  upgradePageList _currentUpgradePage = upgradePageList::tattoos;
  eng::Ref<eng::Image> upgradeFill;
  std::vector<eng::Ref<eng::Image>> upgradeElements;
  std::vector<std::shared_ptr<const eng::Sprite>> tatooUpgrades, glouseUpgrades, jacketUpgrades, bodyUpgrades;
  eng::Ref<MenuUnlockElementCheck> _menuUnlock;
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
  static constexpr const char* noSignInText = "Locked (no sign-in)";

  // Shows and hides pages the one way every page is shown and hidden.
  static void showPage(const eng::Ref<ForMenuAnimations>& page);
  static void hidePage(const eng::Ref<ForMenuAnimations>& page);

 private:
  // One page out, the next in, and the camera off to the new page's marker.
  void turnPage(const eng::Ref<ForMenuAnimations>& from, const eng::Ref<ForMenuAnimations>& to,
                const eng::Ref<eng::GameObject>& marker);
  void startFromRequest();
  void placeFighterOnStand();
  void showSoundState(bool muted);
  void follow(float dt);
  void clearLocks();
  void showThemeName();
  void setThemeSteppers();
  void stepStrip();
  void popLockMessage(const eng::Ref<eng::GameObject>& message, const char* shrink);
  void setLevelSteppers(int level);
  void showStars(int level);
  void makePlayable();
  bool themeLocked(int theme) const;
  void chooseItem(int number);
  void switchCategory(upgradePageList category, const std::vector<std::shared_ptr<const eng::Sprite>>& sprites);

  float yVelocity = 0.0f;
  float followSpeed = 1.5f;
  float tVelocity = 0.0f;
  bool moveTosecond = false;
  bool increase = false;
  bool creditClicked = false;
  float lastVal = 0.0f;
  int displayingTheme = 0;
};
