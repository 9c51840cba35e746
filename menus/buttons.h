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

  void OnMultiPLayerClick();
  void OnMenuClick();
  void OnMoveRightDown();
  void OnMoveLeftDown();
  void LevelCompleteNext() override;
  void OnMoveRightUp();
  void OnPauseClick();
  void OnUnPause();
  void OnMoveLeftUp();
  void OnReplay();
  void OnCloseExitPopUp();
  void OnStoryNextClicked();
  void OnSoundButtonClick();

  void closeExitPopUpAccess() override { Is_ExitCanShow = false; }
  void openMenuStore() override;

 private:
  void onBackKey();
};
