#pragma once

#include "engine/core/component.h"
#include "fight/fight_exits.h"

// The handlers of the fight screen's buttons and of the buttons shared with
// the menu stage, and the back key of both. Each handler may ask the
// advertising broker for an advertisement first, then forwards.
class Buttons : public eng::Behaviour<Buttons>, public FightExits {
 public:
  static Buttons* myScript;  // the handler that started last
  bool Is_ExitCanShow = false;

  static void bindMethods(eng::Methods<Buttons>& m);

  void start() override;
  void update() override;
  void onDestroy() override;

  void OnPlayClick();
  void OnMultiPLayerClick();
  void OnMenuClick();
  void OnSettingsClick();
  void OnSettingsHomeClick();
  void StoreClcik();
  void StoreHomeClcik();
  void OnThemeSelHome();
  void OnThemesBtn(int number);
  void OnLevlsBtn(int number);
  void OnMoveRightDown();
  void OnMoveLeftDown();
  void LevelCompleteNext() override;
  void LevelsSelctionHome();
  void LevelSelBack();
  void OnMoveRightUp();
  void OnPauseClick();
  void OnUnPause();
  void OnStartFightButtonClick();
  void OnMoveLeftUp();
  void OnUpgradePage();
  void OnUpgradePageHome();
  void OnJacketSelction();
  void OnGlouseSelection();
  void OnStrengthSelection();
  void OnTatooSelection();
  void OnUpgradeSlection(int number);
  void OnCreditsClick();
  void OnReplay();
  // The result pages' ways on, in the flow the fight came from: after a win
  // the next level (after the last one, the arena choice), after a loss the
  // same level again, both through the loading screen.
  void OnNextFightClick();
  void OnRetryClick();
  void NextThemeClicked();
  void PrevThemeClicked();
  void OnLevelNextButton();
  void OnLevelPrevButton();
  void OnCloseExitPopUp();
  void OnStoryNextClicked();
  void OnThemeLockClick();
  void OnBackOfStore();
  void OnStoreUpgradesClick();
  void OnSoundButtonClick();
  // The exit pop-up's confirmation: the game ends.
  void OnExitYesClick();

  void closeExitPopUpAccess() override { Is_ExitCanShow = false; }
  void openMenuStore() override;

 private:
  void onBackKey();
  // The overlay on top takes the back key as its own way out; false with none open.
  bool backOnOverlay();
};
