#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "uianim/pages.h"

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

  // The shared buttons' ways into the menu stage.
  void OnBackButton();
  void OnSoundClick();
  void OnStoryNextClick();
};
