#include "menus/buttons.h"

#include <algorithm>
#include <concepts>
#include <string>

#include "ads/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/null_safe_ui.h"
#include "engine/ui/overlay.h"
#include "fight/character_control.h"
#include "fight/game_manager.h"
#include "fight/ui_manager.h"
#include "menus/button_actions.h"
#include "menus/menu_manager.h"
#include "progress/fought_level.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"

Buttons* Buttons::myScript = nullptr;

using eng::ui::setActive;

namespace {

constexpr float moveStep = 0.1f;

// The fight HUD of the running referee, if a fight runs.
UiManager* fightHud() {
  GameManager* gm = GameManager::_instance;
  return gm ? gm->_uiManager.get() : nullptr;
}

// Forwards to the menu stage's controller, or the page it is made of, when one runs.
template <class Part, class... Args>
  requires std::derived_from<MenuManager, Part>
void toMenu(void (Part::*operation)(Args...), Args... args) {
  if (MenuManager* menu = MenuManager::_instance) (menu->*operation)(args...);
}

// Fights level `level` (0..19): on the level selection's terms when the
// fight came from there, else as the menu stage starts one.
void fightLevel(int level) {
  if (StaticVariables::levelSelectionFlow) {
    ButtonActions::playLevel(level + 1);
    return;
  }
  StaticVariables::selectedLevel = level;
  StaticVariables::selectedThemeNumber = level / levelsPerTheme;
  ButtonActions::goTo(FoughtLevel::at(level).scene());
}

void nudgePlayer(float dx) {
  CharacterControl* player = CharacterControl::_instance;
  if (player && player->isMineControl) player->target.x += dx;
}

}  // namespace

void Buttons::bindMethods(eng::Methods<Buttons>& m) {
  m.add("OnPlayClick", &Buttons::OnPlayClick);
  m.add("OnMultiPLayerClick", &Buttons::OnMultiPLayerClick);
  m.add("OnMenuClick", &Buttons::OnMenuClick);
  m.add("OnSettingsClick", &Buttons::OnSettingsClick);
  m.add("OnSettingsHomeClick", &Buttons::OnSettingsHomeClick);
  m.add("StoreClcik", &Buttons::StoreClcik);
  m.add("StoreHomeClcik", &Buttons::StoreHomeClcik);
  m.add("OnThemeSelHome", &Buttons::OnThemeSelHome);
  m.add("OnThemesBtn", &Buttons::OnThemesBtn);
  m.add("OnLevlsBtn", &Buttons::OnLevlsBtn);
  m.add("OnMoveRightDown", &Buttons::OnMoveRightDown);
  m.add("OnMoveLeftDown", &Buttons::OnMoveLeftDown);
  m.add("LevelCompleteNext", &Buttons::LevelCompleteNext);
  m.add("LevelsSelctionHome", &Buttons::LevelsSelctionHome);
  m.add("LevelSelBack", &Buttons::LevelSelBack);
  m.add("OnMoveRightUp", &Buttons::OnMoveRightUp);
  m.add("OnPauseClick", &Buttons::OnPauseClick);
  m.add("OnUnPause", &Buttons::OnUnPause);
  m.add("OnStartFightButtonClick", &Buttons::OnStartFightButtonClick);
  m.add("OnMoveLeftUp", &Buttons::OnMoveLeftUp);
  m.add("OnUpgradePage", &Buttons::OnUpgradePage);
  m.add("OnUpgradePageHome", &Buttons::OnUpgradePageHome);
  m.add("OnJacketSelction", &Buttons::OnJacketSelction);
  m.add("OnGlouseSelection", &Buttons::OnGlouseSelection);
  m.add("OnStrengthSelection", &Buttons::OnStrengthSelection);
  m.add("OnTatooSelection", &Buttons::OnTatooSelection);
  m.add("OnUpgradeSlection", &Buttons::OnUpgradeSlection);
  m.add("OnCreditsClick", &Buttons::OnCreditsClick);
  m.add("OnReplay", &Buttons::OnReplay);
  m.add("OnNextFightClick", &Buttons::OnNextFightClick);
  m.add("OnRetryClick", &Buttons::OnRetryClick);
  m.add("NextThemeClicked", &Buttons::NextThemeClicked);
  m.add("PrevThemeClicked", &Buttons::PrevThemeClicked);
  m.add("OnLevelNextButton", &Buttons::OnLevelNextButton);
  m.add("OnLevelPrevButton", &Buttons::OnLevelPrevButton);
  m.add("OnCloseExitPopUp", &Buttons::OnCloseExitPopUp);
  m.add("OnStoryNextClicked", &Buttons::OnStoryNextClicked);
  m.add("OnThemeLockClick", &Buttons::OnThemeLockClick);
  m.add("OnBackOfStore", &Buttons::OnBackOfStore);
  m.add("OnStoreUpgradesClick", &Buttons::OnStoreUpgradesClick);
  m.add("OnSoundButtonClick", &Buttons::OnSoundButtonClick);
  m.add("OnExitYesClick", &Buttons::OnExitYesClick);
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
  if (backOnOverlay()) return;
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

// The overlay on top takes the back key as its own way out: an exit pop-up
// as its STAY, the story as its next button, the daily bonus as its CLOSE,
// the pause as resume.
bool Buttons::backOnOverlay() {
  eng::Overlay* top = eng::events().topOverlay();
  if (top) top->back();
  return top != nullptr;
}

void Buttons::OnPlayClick() { toMenu(&MenuManager::OnPlayClick); }

// Straight in: the loading screen is not used for this one.
void Buttons::OnMultiPLayerClick() { eng::scenes().loadScene("MultiPlayer"); }

void Buttons::OnMenuClick() {
  GameConfigs::showAdIfAny("menu");
  ButtonActions::goTo("NewMenu");
}

void Buttons::OnSettingsClick() { toMenu(&MenuManager::OnSettingsClick); }

void Buttons::OnSettingsHomeClick() {
  GameConfigs::showAdIfAny("menu");
  toMenu(&MenuManager::OnSettingsHomeClick);
}

void Buttons::StoreClcik() { toMenu(&MenuManager::OnStoreClick); }

void Buttons::StoreHomeClcik() { toMenu(&MenuManager::OnStoreHomeClick); }

void Buttons::OnThemeSelHome() { toMenu(&MenuManager::OnThemeBack); }

void Buttons::OnThemesBtn(int number) { toMenu(&MenuManager::OnTheme, number); }

void Buttons::OnLevlsBtn(int number) { toMenu(&MenuManager::OnLevels, number); }

void Buttons::OnMoveRightDown() { nudgePlayer(moveStep); }

void Buttons::OnMoveLeftDown() { nudgePlayer(-moveStep); }

// The arena choice opens on the arena of the next level, and its level
// choice on that level.
void Buttons::LevelCompleteNext() {
  if (GameManager* gm = GameManager::_instance)
    StaticVariables::levelToShow = std::min(gm->playedLevel() + 1, levelTableSize - 1);
  GameConfigs::showAdIfAny("levelcomplete");
  ButtonActions::goTo("ThemeSelection");
}

void Buttons::openMenuStore() {
  MenuManager::gotostore = true;
  ButtonActions::goTo("Menu");
}
void Buttons::LevelsSelctionHome() { toMenu(&MenuManager::LevelSelHomeClick); }

void Buttons::LevelSelBack() { toMenu(&MenuManager::LevelSelBackClick); }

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

void Buttons::OnStartFightButtonClick() {
  StaticVariables::levelSelectionFlow = false;
  toMenu(&MenuManager::GamePlayButtonClick);
}

void Buttons::OnMoveLeftUp() {}

void Buttons::OnUpgradePage() { toMenu(&MenuManager::OnUpgradePageClick); }

void Buttons::OnUpgradePageHome() { toMenu(&MenuManager::OnUpgradePageHomeClick); }

void Buttons::OnJacketSelction() { toMenu(&MenuManager::OnJacketSelection); }

void Buttons::OnGlouseSelection() { toMenu(&MenuManager::OnGlouseSelection); }

void Buttons::OnStrengthSelection() { toMenu(&MenuManager::OnStrengthSelection); }

void Buttons::OnTatooSelection() { toMenu(&MenuManager::OnTatooSelection); }

void Buttons::OnUpgradeSlection(int number) {
  toMenu<UpgradePage, int>(&MenuManager::OnUpgradeClcik, number);
}

void Buttons::OnCreditsClick() { toMenu(&MenuManager::OnCreditsClick); }

// The level choice opens in the arena just fought, on the level fought.
void Buttons::OnReplay() {
  if (GameManager* gm = GameManager::_instance) {
    const int level = gm->playedLevel();
    StaticVariables::levelToShow = level;
    StaticVariables::selectedThemeNumber = level / levelsPerTheme + 1;
    eng::prefs().setInt(storedKeys::SelectedTheme, StaticVariables::selectedThemeNumber);
  }
  GameConfigs::showAdIfAny("levelfail");
  ButtonActions::goTo("LevelSelection");
}

void Buttons::OnNextFightClick() {
  GameManager* gm = GameManager::_instance;
  if (!gm) return;
  const int next = gm->playedLevel() + 1;
  if (next >= levelTableSize) {
    LevelCompleteNext();
    return;
  }
  GameConfigs::showAdIfAny("levelcomplete");
  fightLevel(next);
}

void Buttons::OnRetryClick() {
  GameManager* gm = GameManager::_instance;
  if (!gm) return;
  GameConfigs::showAdIfAny("levelfail");
  fightLevel(gm->playedLevel());
}

void Buttons::NextThemeClicked() { toMenu(&MenuManager::NextThemeClicked); }

void Buttons::PrevThemeClicked() { toMenu(&MenuManager::PrevThemeClicked); }

void Buttons::OnLevelNextButton() { toMenu(&MenuManager::OnLevelNextButton); }

void Buttons::OnLevelPrevButton() { toMenu(&MenuManager::OnLevelPrevButton); }

// The pop-up is closed here as well: a button calls one handler, and while
// the pop-up stays open the fighter keeps time frozen. On the menu stage the
// menu page comes back with it.
void Buttons::OnCloseExitPopUp() {
  eng::time().setTimeScale(1.0f);
  toMenu(&MenuManager::CloseExitPopUp);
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

void Buttons::OnThemeLockClick() { toMenu(&MenuManager::OnThemeLockClick); }

void Buttons::OnBackOfStore() { toMenu(&MenuManager::OnStoreBack); }

void Buttons::OnStoreUpgradesClick() { toMenu(&MenuManager::OnStoreUpgradesClick); }

void Buttons::OnExitYesClick() { eng::Engine::current().quit(); }

void Buttons::OnSoundButtonClick() {
  if (MenuManager* menu = MenuManager::_instance) {
    menu->OnSoundClick();
  } else if (UiManager* hud = fightHud()) {
    hud->OnSoundClick();
  }
}
