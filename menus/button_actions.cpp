#include "menus/button_actions.h"

#include <string>

#include "ads/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/tween/tween.h"
#include "menus/flash_note.h"
#include "menus/level_progress.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/selection_strip.h"
#include "progress/static_variables.h"

namespace {

// A press while the strip is between pages (a slide still running) is
// dropped, so quick presses never leave the strip between two pages.
void turnPage(const char* stripName, int pageCount, int step) {
  eng::GameObject* strip = eng::findObject(stripName);
  if (!strip) return;
  const std::optional<int> page = selectionStrip::restingPage(*strip, pageCount);
  if (!page) return;
  const int next = *page + step;
  if (next < 0 || next >= pageCount) return;
  selectionStrip::slideTo(*strip, selectionStrip::pageX(next), 0.5f, 0.1f);
}

// A refused choice shakes its lock, so the press is seen to be refused; a
// press during the shake leaves it to finish from where it stands.
void shakeLock(const std::string& lockName) {
  eng::GameObject* lock = eng::findObject(lockName);
  if (!lock || eng::tweenCount(*lock) > 0) return;
  const float x = lock->transform().localPosition().x;
  eng::moveFrom(*lock, {.x = x + 36.0f, .time = 0.6f, .ease = eng::EaseType::easeOutElastic, .isLocal = true});
}

}  // namespace

void ButtonActions::bindMethods(eng::Methods<ButtonActions>& m) {
  m.add("MenuPlay", &ButtonActions::MenuPlay);
  m.add("MenuStage", &ButtonActions::MenuStage);
  m.add("MoreGames", &ButtonActions::MoreGames);
  m.add("OnMultiPLayerClick", &ButtonActions::OnMultiPLayerClick);
  m.add("Store", &ButtonActions::Store);
  m.add("Home", &ButtonActions::Home);
  m.add("ThemeSelNext", &ButtonActions::ThemeSelNext);
  m.add("ThemeSelPrev", &ButtonActions::ThemeSelPrev);
  m.add("Theme1Sel", &ButtonActions::Theme1Sel);
  m.add("Theme2Sel", &ButtonActions::Theme2Sel);
  m.add("Theme3Sel", &ButtonActions::Theme3Sel);
  m.add("Theme4Sel", &ButtonActions::Theme4Sel);
  m.add("LvlSelNext", &ButtonActions::LvlSelNext);
  m.add("LvlSelPrev", &ButtonActions::LvlSelPrev);
  m.add("LvlSelBack", &ButtonActions::LvlSelBack);
  m.add("Level1Sel", &ButtonActions::Level1Sel);
  m.add("Level2Sel", &ButtonActions::Level2Sel);
  m.add("Level3Sel", &ButtonActions::Level3Sel);
  m.add("Level4Sel", &ButtonActions::Level4Sel);
  m.add("Level5Sel", &ButtonActions::Level5Sel);
  m.add("GoToGamePlay", &ButtonActions::GoToGamePlay);
}

void ButtonActions::goTo(std::string_view scene) {
  LevelProgress::loadLevelName = std::string(scene);
  eng::scenes().loadScene("Loading");
}

void ButtonActions::MenuPlay() {
  StaticVariables::levelToShow.reset();
  GameConfigs::showAdIfAny("menu");
  if (!eng::prefs().hasKey(storedKeys::TotalUnlockedLevels)) eng::prefs().setInt(storedKeys::TotalUnlockedLevels, 1);
  goTo("ThemeSelection");
}

void ButtonActions::MenuStage() { goTo("Menu"); }

void ButtonActions::MoreGames() {
  if (GameConfigs::mee) GameConfigs::mee->moreGames();
  if (moreGamesNote) moreGamesNote->Show();
}

void ButtonActions::OnMultiPLayerClick() { eng::scenes().loadScene("MultiPlayer"); }

void ButtonActions::Store() { goTo("Store"); }

void ButtonActions::Home() {
  GameConfigs::showAdIfAny("levelselection");
  goTo("NewMenu");
}

void ButtonActions::ThemeSelNext() { turnPage("Themes", themeCount, 1); }
void ButtonActions::ThemeSelPrev() { turnPage("Themes", themeCount, -1); }
void ButtonActions::LvlSelNext() { turnPage("Levels", levelsPerTheme, 1); }
void ButtonActions::LvlSelPrev() { turnPage("Levels", levelsPerTheme, -1); }
void ButtonActions::LvlSelBack() { goTo("ThemeSelection"); }

// Arena t opens with the first level of that arena (6, 11, 16).
void ButtonActions::chooseTheme(int theme) {
  if (theme != 1 && selectionStrip::totalUnlockedLevels() < levelsPerTheme * (theme - 1) + 1) {
    shakeLock("Theme" + std::to_string(theme) + "Lock");
    return;
  }
  eng::prefs().setInt(storedKeys::SelectedTheme, theme);
  StaticVariables::selectedThemeNumber = theme;
  goTo("LevelSelection");
}

// The tutorial flag and the level are written before the lock is looked at,
// so even a refused press leaves them set: every arena's first level is
// fought as the tutorial.
void ButtonActions::chooseLevel(int level) {
  StaticVariables::tutoShown = level == 1 ? "false" : "true";
  StaticVariables::selectedLevel = level - 1;
  const int theme = eng::prefs().getInt(storedKeys::SelectedTheme);
  if (theme < 1 || theme > themeCount) return;
  const int number = levelsPerTheme * (theme - 1) + level;
  if (number != 1 && selectionStrip::totalUnlockedLevels() < number) {
    shakeLock("Level" + std::to_string(level) + "Lock");
    return;
  }
  eng::prefs().setInt(storedKeys::SelectedLevel, number);
  GoToGamePlay();
}

void ButtonActions::GoToGamePlay() {
  GameConfigs::showAdIfAny("levelselection");
  const int theme = eng::prefs().getInt(storedKeys::SelectedTheme);
  if (theme < 1 || theme > themeCount) return;
  StaticVariables::levelSelectionFlow = true;
  goTo("SS_Level" + std::to_string(theme));
}

// The first level of every arena is its tutorial fight, as when chosen.
void ButtonActions::playLevel(int number) {
  const int theme = (number - 1) / levelsPerTheme + 1;
  const int level = (number - 1) % levelsPerTheme + 1;
  StaticVariables::tutoShown = level == 1 ? "false" : "true";
  StaticVariables::selectedLevel = level - 1;
  StaticVariables::selectedThemeNumber = theme;
  StaticVariables::levelSelectionFlow = true;
  eng::prefs().setInt(storedKeys::SelectedTheme, theme);
  eng::prefs().setInt(storedKeys::SelectedLevel, number);
  goTo("SS_Level" + std::to_string(theme));
}
