/*
 * Runs the arena strip and the level page of the menu stage, from the first tap to the scene of
 * the fight. OnPlayClick and DirectToLevelSel take displayingTheme from the selected level, the
 * steppers slide the strip, OnTheme settles the theme and a level in it, and GamePlayButtonClick
 * enters the theme's scene. The choice is kept in StaticVariables, where levels count from 0
 * across the themes, while the page numbers them from 1 within one theme. displayingTheme and
 * lastVal have to move together, since one names the card and the other places it.
 */
#include "menus/stage/arena_choice.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/null_safe_ui.h"
#include "engine/ui/rect_transform.h"
#include "menus/button_actions.h"
#include "menus/menu_unlock_element_check.h"
#include "menus/stage/menu_stage_pages.h"
#include "progress/fought_level.h"
#include "progress/level_table.h"
#include "progress/static_variables.h"
#include "progress/stored_digit.h"

// Static, so it outlives a single stage object. OnTheme reads it once and clears it.
bool ArenaChoice::gotoLevelSelction = false;

using eng::ui::setActive;
using eng::ui::setInteractable;
using eng::ui::setText;

namespace {

// The theme cards stand side by side on their strip.
constexpr float cardWidth = 700.0f;

// The stars earned on a level, 0 to 3 whatever the stored string holds.
int starsOf(int level) {
  // A stored '2' gives 2 and a '7' is cut to 3, so showStars stays inside its three images;
  // anything but a digit counts as no stars.
  const char digit = storedDigit(StaticVariables::unlockedStars, level);
  return digit >= '0' && digit <= '9' ? std::min(digit - '0', 3) : 0;
}

void musicOf(AudioManager::Clip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::_instance) audio->ChangeSound(audio->*clip);
}

// Full scale is set first because the tween runs from zero to the scale the object holds; a pop
// cut short by another would otherwise end too small.
void popIn(eng::GameObject& o, eng::EaseType ease) {
  o.transform().setLocalScale(glm::vec3(1.0f));
  eng::scaleFrom(o, {.x = 0, .y = 0, .time = 0.4f, .ease = ease, .isLocal = true});
}

void shrinkAway(const eng::Ref<eng::GameObject>& message) {
  if (message) eng::scaleTo(*message, {.x = 0, .y = 0, .time = 0.2f, .ease = eng::EaseType::easeInBack});
}

}  // namespace

// --- arena choice ---------------------------------------------------------------

bool ArenaChoice::themeLocked(int theme) const {
  // Indexed by theme from 0, while the lock names count from 1. Theme 0 has no lock, and the range
  // check below keeps its null entry from being dereferenced.
  const eng::Ref<eng::GameObject>* locks[] = {nullptr, &theme2LockTex, &theme3Tex, &theme4Tex};
  if (theme < 1 || theme >= themeCount) return false;
  const eng::Ref<eng::GameObject>& lock = *locks[theme];
  // The lock picture itself is the state: a theme counts as locked while its picture shows, so
  // clearLocks has to run before this is asked.
  return lock && lock->activeInHierarchy();
}

// Locks only ever open: a theme opens with its first level.
void ArenaChoice::clearLocks() {
  // With five levels to a theme, the 6th open level clears theme 2's lock, the 11th theme 3's and
  // the 16th theme 4's.
  const int open = FoughtLevel::openCount();
  if (open > levelsPerTheme) {
    setActive(theme2LockText, false);
    setActive(theme2LockTex, false);
    if (open > 2 * levelsPerTheme) {
      setActive(theme3LockText, false);
      setActive(theme3Tex, false);
      if (open > 3 * levelsPerTheme) {
        setActive(theme4LockText, false);
        setActive(theme4Tex, false);
      }
    }
  }
}

void ArenaChoice::showThemeName() {
  const int theme = std::clamp(displayingTheme, 0, themeCount - 1);
  if (const MenuUnlockElementCheck* counter = stage().counter())
    setText(themeName, counter->themeNames[static_cast<std::size_t>(theme)]);
}

void ArenaChoice::setThemeSteppers() {
  setInteractable(preTheme, displayingTheme != 0);
  setInteractable(nextTheme, displayingTheme != themeCount - 1);
}

// The strip shows the card of the displayed theme, without a slide.
void ArenaChoice::placeStrip() {
  // Theme 2 puts the strip at -1400. lastVal is kept as the resting place from which the next step
  // is reckoned.
  lastVal = -cardWidth * static_cast<float>(displayingTheme);
  if (scrollVal)
    if (auto* strip = scrollVal->getComponent<eng::RectTransform>()) strip->setAnchoredPosition({lastVal, 0.0f});
}

void ArenaChoice::OnPlayClick() {
  clearLocks();
  // Levels count from 0, so with 7 open the newest is level 6.
  StaticVariables::selectedLevel = FoughtLevel::openCount() - 1;
  displayingTheme = FoughtLevel::at(StaticVariables::selectedLevel).arena;
  stage().hidePage(Pages::Menu);
  // The page's object has to be on before the strip is placed, and the strip placed before the
  // entrance plays.
  stage().wakePage(Pages::ThemeSelection);
  placeStrip();
  stage().showPage(Pages::ThemeSelection);
  stage().aimCamera(Pages::ThemeSelection);
  showThemeName();
  setThemeSteppers();
}

// Keeps the selected level, unlike OnPlayClick, and aims the camera without showing or hiding a
// page.
void ArenaChoice::DirectToLevelSel() {
  clearLocks();
  displayingTheme = FoughtLevel::at(StaticVariables::selectedLevel).arena;
  placeStrip();
  stage().aimCamera(Pages::ThemeSelection);
  if (displayingTheme < 0 || displayingTheme >= themeCount) displayingTheme = 0;
  showThemeName();
  setThemeSteppers();
}

// Slides to lastVal and names displayingTheme, so the caller updates both first.
void ArenaChoice::stepStrip() {
  showThemeName();
  if (scrollVal) eng::moveTo(*scrollVal, {.x = lastVal, .time = 0.5f, .ease = eng::EaseType::linear, .isLocal = true});
}

// Towards theme 0, whatever the name says.
void ArenaChoice::NextThemeClicked() {
  setInteractable(nextTheme, true);
  lastVal += cardWidth;
  // Tested before the step: leaving theme 1 lands on theme 0, where nothing is left on that side.
  // From theme 2 the strip goes from -1400 to -700.
  if (displayingTheme == 1) setInteractable(preTheme, false);
  if (displayingTheme >= 1) --displayingTheme;
  stepStrip();
}

// Towards theme 3.
void ArenaChoice::PrevThemeClicked() {
  setInteractable(preTheme, true);
  lastVal -= cardWidth;
  // With four themes this is theme 2, whose step lands on the last card.
  if (displayingTheme == themeCount - 2) setInteractable(nextTheme, false);
  if (displayingTheme <= themeCount - 2) ++displayingTheme;
  stepStrip();
}

// `shrink` names the stage method that takes the message away 2 seconds later. The scale is reset
// first because that method leaves the message at zero.
void ArenaChoice::popLockMessage(const eng::Ref<eng::GameObject>& message, const char* shrink) {
  if (!message) return;
  message->transform().setLocalScale(glm::vec3(1.0f));
  eng::scaleFrom(*message, {.x = 0, .y = 0, .time = 0.5f, .ease = eng::EaseType::easeOutBack});
  stage().later(shrink, 2.0f);
}

void ArenaChoice::OnThemeLockClick() {
  switch (displayingTheme) {
    // The stage calls these methods by name, so renaming one means changing its string here too.
    case 1: popLockMessage(theme2LockText, "AfterTheme1"); break;
    case 2: popLockMessage(theme3LockText, "AfterTheme2"); break;
    case 3: popLockMessage(theme4LockText, "AfterTheme3"); break;
    default: break;
  }
}

void ArenaChoice::AfterTheme1() { shrinkAway(theme2LockText); }
void ArenaChoice::AfterTheme2() { shrinkAway(theme3LockText); }
void ArenaChoice::AfterTheme3() { shrinkAway(theme4LockText); }

void ArenaChoice::OnTheme(int number) {
  musicOf(&AudioManager::SelectionBg);
  if (number < 0 || number >= themeCount || themeLocked(number)) return;
  StaticVariables::selectedThemeNumber = number;
  displayingTheme = number;
  stage().hidePage(Pages::ThemeSelection);
  // A level already selected is kept this once; otherwise one is picked from how far the theme is
  // open.
  if (gotoLevelSelction) {
    gotoLevelSelction = false;
  } else {
    const int first = levelsPerTheme * number;
    const int open = FoughtLevel::openCount();
    // For theme 1, whose levels are 5 to 9: 7 open levels pick level 6, the newest; exactly 10
    // pick level 9, the theme's last; 12 pick level 5, as the player is already past this theme.
    if (open < first + levelsPerTheme) StaticVariables::selectedLevel = open - 1;
    else if (open == first + levelsPerTheme) StaticVariables::selectedLevel = first + levelsPerTheme - 1;
    else StaticVariables::selectedLevel = first;
  }
  stage().showPage(Pages::LevlSelection);
  // Reads selectedThemeNumber and selectedLevel, so both are settled by now.
  SetLevelDetailsFromThemeSel();
}

void ArenaChoice::OnThemeBack() {
  musicOf(&AudioManager::MenuBg);
  stage().turnPage(Pages::ThemeSelection, Pages::Menu);
  // Enabled is a separate switch from interactable, which setLevelSteppers governs.
  if (preLevel) preLevel->setEnabled(true);
  if (nextLevel) nextLevel->setEnabled(true);
}

// --- level choice ---------------------------------------------------------------

void ArenaChoice::setLevelSteppers(int level) {
  const int place = FoughtLevel::at(level).place;
  setInteractable(preLevel, place != 0);
  // The next level must lie in the same theme and be open: with 7 open, level 6 has no next.
  setInteractable(nextLevel, place != levelsPerTheme - 1 && level + 1 != FoughtLevel::openCount());
}

void ArenaChoice::showStars(int level) {
  // All stars go off first, or a level with fewer would keep those of the level shown before.
  for (const auto& star : stars)
    if (star) star->gameObject().setActive(false);
  const int earned = starsOf(level);
  for (int j = 0; j < earned; ++j) {
    const eng::Ref<eng::Image>& star = stars[static_cast<std::size_t>(j)];
    if (!star) continue;
    star->gameObject().setActive(true);
    popIn(star->gameObject(), eng::EaseType::spring);
  }
}

void ArenaChoice::makePlayable() {
  setInteractable(playFromLevelSel, true);
  setActive(playText, true);
}

void ArenaChoice::SetLevelDetailsFromThemeSel() {
  const int level = StaticVariables::selectedLevel;
  setLevelSteppers(level);
  // Level 6 in theme 1 reads "2": 6 - 5 + 1.
  setText(levelNo, std::to_string(level - levelsPerTheme * StaticVariables::selectedThemeNumber + 1));
  showStars(level);
  SetTextsForLevels(level);
  makePlayable();
}

void ArenaChoice::OnLevels(int number) {
  const int theme = StaticVariables::selectedThemeNumber;
  // `number` is the place within the theme. With 7 levels open, theme 1 accepts places 0 and 1.
  if (number < 0 || number >= FoughtLevel::openCount() - levelsPerTheme * theme) return;
  StaticVariables::selectedLevel = number + levelsPerTheme * theme;
  SetLevelDetails(StaticVariables::selectedLevel);
}

void ArenaChoice::OnLevelNextButton() {
  // Checks just that the level is open; SetLevelDetails refuses one outside the chosen theme.
  if (StaticVariables::selectedLevel + 1 < FoughtLevel::openCount()) SetLevelDetails(StaticVariables::selectedLevel + 1);
}

void ArenaChoice::OnLevelPrevButton() {
  if (StaticVariables::selectedLevel > 0) SetLevelDetails(StaticVariables::selectedLevel - 1);
}

void ArenaChoice::SetLevelDetails(int number) {
  const int first = levelsPerTheme * StaticVariables::selectedThemeNumber;
  if (number < first) return;
  setLevelSteppers(number);
  const int place = number - first;
  if (place >= levelsPerTheme) return;
  setText(levelNo, std::to_string(place + 1));
  // Stored after both bounds are checked, so a step off either end of the theme leaves the
  // selection as it was.
  StaticVariables::selectedLevel = number;
  if (levelNo && levelNo->gameObject().parent()) popIn(*levelNo->gameObject().parent(), eng::EaseType::easeInOutBounce);
  showStars(number);
  SetTextsForLevels(number);
  makePlayable();
}

void ArenaChoice::SetTextsForLevels(int number) {
  const MenuUnlockElementCheck* counter = stage().counter();
  const auto* table = counter ? counter->levels.get() : nullptr;
  if (table && number >= 0 && number < static_cast<int>(table->size())) {
    const levelsData& l = (*table)[static_cast<std::size_t>(number)];
    // Same order as _levelInfoTexts. A level outside the table leaves the texts as they were.
    const int facts[] = {l.target, l.time, l.hits, l.reward};
    for (std::size_t i = 0; i < _levelInfoTexts.size(); ++i) setText(_levelInfoTexts[i], std::to_string(facts[i]));
  }
  eng::GameObject* facts = _levelInfoTexts[0] ? _levelInfoTexts[0]->gameObject().parent() : nullptr;
  if (facts) facts->transform().setLocalScale(glm::vec3(1.0f));
  if (levelInfoPlay) popIn(*levelInfoPlay, eng::EaseType::spring);
  if (facts) popIn(*facts, eng::EaseType::spring);
}

void ArenaChoice::GamePlayButtonClick() {
  // Scene names count from 1: theme 0 loads "SS_Level1".
  ButtonActions::goTo("SS_Level" + std::to_string(StaticVariables::selectedThemeNumber + 1));
}

void ArenaChoice::LevelSelBackClick() {
  stage().turnPage(Pages::LevlSelection, Pages::ThemeSelection);
  // Taken again from the selected level, so the name and steppers fit the arena that level belongs
  // to.
  displayingTheme = FoughtLevel::at(StaticVariables::selectedLevel).arena;
  showThemeName();
  setThemeSteppers();
}

void ArenaChoice::LevelSelHomeClick() { stage().turnPage(Pages::LevlSelection, Pages::Menu); }
