#include "menus/buttons.h"

#include "ads/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "fight/character_control.h"
#include "fight/game_manager.h"
#include "fight/ui_manager.h"
#include "menus/button_actions.h"
#include "menus/menu_manager.h"
#include "progress/player_prefs_strings.h"

Buttons* Buttons::myScript = nullptr;

namespace {

constexpr float moveStep = 0.1f;

// The fight HUD of the running referee, if a fight runs.
UiManager* fightHud() {
  GameManager* gm = GameManager::_instance;
  return gm ? gm->_uiManager.get() : nullptr;
}

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void nudgePlayer(float dx) {
  CharacterControl* player = CharacterControl::_instance;
  if (player && player->isMineControl) player->target.x += dx;
}

}  // namespace

void Buttons::bindMethods(eng::Methods<Buttons>& m) {
  m.add("OnMultiPLayerClick", &Buttons::OnMultiPLayerClick);
  m.add("OnMenuClick", &Buttons::OnMenuClick);
  m.add("OnMoveRightDown", &Buttons::OnMoveRightDown);
  m.add("OnMoveLeftDown", &Buttons::OnMoveLeftDown);
  m.add("LevelCompleteNext", &Buttons::LevelCompleteNext);
  m.add("OnMoveRightUp", &Buttons::OnMoveRightUp);
  m.add("OnPauseClick", &Buttons::OnPauseClick);
  m.add("OnUnPause", &Buttons::OnUnPause);
  m.add("OnMoveLeftUp", &Buttons::OnMoveLeftUp);
  m.add("OnReplay", &Buttons::OnReplay);
  m.add("OnCloseExitPopUp", &Buttons::OnCloseExitPopUp);
  m.add("OnStoryNextClicked", &Buttons::OnStoryNextClicked);
  m.add("OnSoundButtonClick", &Buttons::OnSoundButtonClick);
}

void Buttons::start() {
  Is_ExitCanShow = true;
  myScript = this;
  FightExits::active = this;
}

void Buttons::onDestroy() {
  if (myScript == this) myScript = nullptr;
  if (FightExits::active == this) FightExits::active = nullptr;
}

void Buttons::update() {
  if (eng::input().keyDown(eng::Key::Escape)) onBackKey();
}

// In both scenes at once if both controllers are registered. In a fight the
// back key unpauses, or, once the tutorial has been completed and while the
// fight is undecided, freezes time behind the exit pop-up.
void Buttons::onBackKey() {
  if (MenuManager* menu = MenuManager::_instance) menu->OnBackButton();
  if (!GameManager::_instance) return;
  UiManager* hud = fightHud();
  if (!hud) return;
  if (hud->pauseUi && hud->pauseUi->activeInHierarchy()) {
    eng::time().setTimeScale(1.0f);
    hud->pauseUi->setActive(false);
  } else if (eng::prefs().getString(prefKey(playerprefsStrings::tutoComplete)) == "true" && Is_ExitCanShow) {
    eng::time().setTimeScale(0.0f);
    setActive(hud->exitUi, true);
  }
}

// Straight in: the loading screen is not used for this one.
void Buttons::OnMultiPLayerClick() { eng::scenes().loadScene("MultiPlayer"); }

void Buttons::OnMenuClick() {
  GameConfigs::showAdIfAny("menu");
  ButtonActions::goTo("NewMenu");
}

void Buttons::OnMoveRightDown() { nudgePlayer(moveStep); }

void Buttons::OnMoveLeftDown() { nudgePlayer(-moveStep); }

void Buttons::LevelCompleteNext() {
  GameConfigs::showAdIfAny("levelcomplete");
  ButtonActions::goTo("ThemeSelection");
}

void Buttons::openMenuStore() {
  MenuManager::gotostore = true;
  ButtonActions::goTo("Menu");
}

void Buttons::OnMoveRightUp() {}

void Buttons::OnPauseClick() {
  GameConfigs::showAdIfAny("pause");
  eng::time().setTimeScale(0.0f);
  if (UiManager* hud = fightHud()) setActive(hud->pauseUi, true);
}

void Buttons::OnUnPause() {
  eng::time().setTimeScale(1.0f);
  if (UiManager* hud = fightHud()) setActive(hud->pauseUi, false);
}

void Buttons::OnMoveLeftUp() {}

void Buttons::OnReplay() {
  GameConfigs::showAdIfAny("levelfail");
  ButtonActions::goTo("LevelSelection");
}

// The pop-up is closed here as well: a button calls one handler, and while
// the pop-up stays open the fighter keeps time frozen.
void Buttons::OnCloseExitPopUp() {
  eng::time().setTimeScale(1.0f);
  if (UiManager* hud = fightHud()) setActive(hud->exitUi, false);
}

void Buttons::OnStoryNextClicked() {
  if (MenuManager* menu = MenuManager::_instance) {
    setActive(menu->storyUi, false);
    menu->OnStoryNextClick();
  } else if (UiManager* hud = fightHud()) {
    setActive(hud->storyUi, false);
  }
  eng::time().setTimeScale(1.0f);
}

void Buttons::OnSoundButtonClick() {
  if (MenuManager* menu = MenuManager::_instance) {
    menu->OnSoundClick();
  } else if (UiManager* hud = fightHud()) {
    hud->OnSoundClick();
  }
}
