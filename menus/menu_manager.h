#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/look/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/balance_label.h"
#include "menus/stage/arena_choice.h"
#include "menus/stage/menu_stage_pages.h"
#include "menus/stage/upgrade_page.h"
#include "progress/daily_bonus_ui_handler.h"
#include "uianim/for_menu_animations.h"
#include "uianim/pages.h"

// The controller of the 3D menu stage "Menu", on the menu camera: its own
// pose is the camera's. It plays the first visit's intro, keeps the page shown
// and swings the camera to that page's marker, answers the back key, runs the
// settings and the store, and shows the coins. Other scenes leave it start-up
// requests in its statics.
// The members of the arena and level choice live in menus/stage/arena_choice.h,
// those of the upgrade page in menus/stage/upgrade_page.h; the pages reach the
// stage through menus/stage/menu_stage_pages.h.
class MenuManager : public eng::Behaviour<MenuManager>,
                    private MenuStagePages,
                    public ArenaChoice,
                    public UpgradePage {
 public:
  static MenuManager* _instance;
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

  eng::Ref<eng::Image> settignImage;
  eng::Ref<eng::Text> CreditText;
  eng::Ref<eng::Text> settingsMotto;  // the words on the artwork, which give way to the credits with it
  bool onfromUpgradePage = false;  // the store was opened from the upgrade page
  eng::Ref<eng::Text> totalScore;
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
  // A tap during the intro: the stage lands at once where the intro would
  // leave it, the story up on a first launch, else the first page in place.
  void skipIntro();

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
  // The daily bonus panel while it is open, or none.
  DailyBonusUIHandler* openBonus() const;

  // The upgrade page's frame.
  void OnUpgradePageClick();
  void OnUpgradePageHomeClick();
  // The store's way to spend coins.
  void OnStoreUpgradesClick();

 private:
  // The stage as its pages see it.
  void wakePage(Pages page) override;
  void showPage(Pages page) override;
  void hidePage(Pages page) override;
  void aimCamera(Pages page) override;
  void later(const char* method, float seconds) override;
  MenuUnlockElementCheck* counter() const override;
  upgradePageList upgradeCategory() const override { return _currentUpgradePage; }
  void showItemControls(int item) override { showControls(item); }
  void openStoreFromUpgrades() override;
  MenuStagePages& stage() override { return *this; }
  const eng::Ref<ForMenuAnimations>& pageOf(Pages page) const;
  void startFromRequest();
  void showSoundState(bool muted);
  void follow(float dt);

  // What the camera's follow starts from, bit for bit. Once a frame of it
  // has changed none of this, the next one would repeat it exactly, so it is
  // skipped until the camera, its marker or the frame time moves.
  struct FollowStart {
    std::array<std::uint32_t, 12> bits{};  // the camera's local pose, its speeds, smooth, distance, dt
    std::uint64_t above = 0;               // the world stamp of the camera's parent
    const eng::Transform* mark = nullptr;
    std::uint64_t markStamp = 0;
    bool operator==(const FollowStart&) const = default;
  };
  FollowStart followStart(float dt) const;
  BalanceLabel balance_;
  FollowStart followRest_;
  bool followResting_ = false;

  float yVelocity = 0.0f;
  float followSpeed = 1.5f;
  float tVelocity = 0.0f;
  bool moveTosecond = false;
  bool increase = false;
  bool creditClicked = false;
  bool introPlaying = false;  // from a first visit's start until the story or the first page
};
