#include "menus/menu_manager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "audio/sound_switch.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/prefs/pref_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "menus/button_actions.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/equipment.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/stored_digit.h"
#include "progress/upgrade_catalog.h"
#include "uianim/menu_stage_hooks.h"

MenuManager* MenuManager::_instance = nullptr;
bool MenuManager::gotoLevelSelction = false;
bool MenuManager::gotoUpgradePage = false;
bool MenuManager::gotostore = false;

namespace {

// Where the fighter stands once the intro has brought it there.
const glm::vec3 fighterStand{-2.29f, 30.0f, 16.5f};
constexpr float fighterStandYaw = 338.89f;
// Where the opponent's run of the intro ends, in front of the fighter.
const glm::vec3 opponentMark{-3.65f, 29.879f, 18.077f};
// The theme cards stand side by side on their strip.
constexpr float cardWidth = 700.0f;

void setActive(const eng::Ref<eng::GameObject>& o, bool active) {
  if (o) o->setActive(active);
}

void setInteractable(const eng::Ref<eng::Button>& b, bool interactable) {
  if (b) b->interactable = interactable;
}

void setText(const eng::Ref<eng::Text>& t, std::string text) {
  if (t) t->text = std::move(text);
}

// A damaged store must never open a level that does not exist, nor hide them all.
int openLevels() { return std::clamp(StaticVariables::unlockedLevels, 1, levelTableSize); }

// The stars earned on a level, 0 to 3 whatever the stored string holds.
int starsOf(int level) {
  const char digit = storedDigit(StaticVariables::unlockedStars, level);
  return digit >= '0' && digit <= '9' ? std::min(digit - '0', 3) : 0;
}

void musicOf(AudioManager::Clip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::_instance) audio->ChangeSound(audio->*clip);
}

const char* pageName(Pages page) {
  static const char* const names[] = {"Menu",  "Settings",      "Upgrades",  "ThemeSelection", "LevlSelection",
                                      "Store", "levelComplete", "levelFail", "coinStore"};
  const auto i = static_cast<std::size_t>(page);
  return i < std::size(names) ? names[i] : "unknown";
}

void popIn(eng::GameObject& o, eng::EaseType ease) {
  o.transform().setLocalScale(glm::vec3(1.0f));
  eng::scaleFrom(o, {.x = 0, .y = 0, .time = 0.4f, .ease = ease, .isLocal = true});
}

}  // namespace

void MenuManager::bindMethods(eng::Methods<MenuManager>& m) {
  m.add("OnCompleteAnimation", &MenuManager::OnCompleteAnimation);
  m.add("After", &MenuManager::After);
  m.add("completeAnimRun", &MenuManager::completeAnimRun);
  m.add("OffRun", &MenuManager::OffRun);
  m.add("AfterDelay", &MenuManager::AfterDelay);
  m.add("HitParticles", &MenuManager::HitParticles);
  m.add("FadeSettingPage", &MenuManager::FadeSettingPage);
  m.add("tweenOver", &MenuManager::tweenOver);
  m.add("AfterTheme1", &MenuManager::AfterTheme1);
  m.add("AfterTheme2", &MenuManager::AfterTheme2);
  m.add("AfterTheme3", &MenuManager::AfterTheme3);
}

// The pages and the menu fighter report to the registered controller.
void MenuManager::onEnable() {
  if (_instance) return;
  _instance = this;
  MenuStageHooks::pageShown = [](Pages page) {
    if (_instance) _instance->_currentPage = page;
  };
  MenuStageHooks::hitParticles = [] {
    if (_instance) _instance->HitParticles();
  };
}

void MenuManager::onDisable() {
  if (_instance != this) return;
  _instance = nullptr;
  MenuStageHooks::clear();
}

void MenuManager::showPage(const eng::Ref<ForMenuAnimations>& page) {
  if (!page) return;
  page->gameObject().setActive(true);
  page->PlayAnimations(false);
}

void MenuManager::hidePage(const eng::Ref<ForMenuAnimations>& page) {
  if (page) page->PlayAnimations(true);
}

void MenuManager::turnPage(const eng::Ref<ForMenuAnimations>& from, const eng::Ref<ForMenuAnimations>& to,
                           const eng::Ref<eng::GameObject>& marker) {
  hidePage(from);
  showPage(to);
  target = marker;
}

// --- start-up and the intro -------------------------------------------------

void MenuManager::start() {
  const std::string bestScore(prefKey(playerprefsStrings::BestScore));
  if (!eng::prefs().hasKey(bestScore)) eng::prefs().setInt(bestScore, 0);
  setActive(exitPopUp, false);
  setInteractable(playFromLevelSel, false);
  setActive(playText, false);
  _menuUnlock = gameObject().getComponent<MenuUnlockElementCheck>();
  followSpeed = 1.5f;
  if (StaticVariables::introShown) {
    if (auto* flyIn = gameObject().getComponent<eng::Animator>()) flyIn->setEnabled(false);
    placeFighterOnStand();
    moveTosecond = true;
    startFromRequest();
    if (enemy) enemy->gameObject().setActive(false);
  } else if (player) {
    player->setTrigger("Jump");
  }
  showSoundState(soundSwitch::apply());
  for (std::size_t j = 0; j < upgradeElements.size() && j < tatooUpgrades.size(); ++j)
    if (upgradeElements[j]) upgradeElements[j]->sprite = tatooUpgrades[j];
  _currentUpgradePage = upgradePageList::tattoos;
}

void MenuManager::placeFighterOnStand() {
  if (!player) return;
  player->gameObject().setParent(nullptr);
  eng::Transform& fighter = player->gameObject().transform();
  fighter.setPosition(fighterStand);
  fighter.setEulerAngles({0.0f, fighterStandYaw, 0.0f});
  player->setBool("Idle", true);
}

// The first request that is set wins; the others wait for a later visit.
// Today's bonus comes with the first page, over it.
void MenuManager::startFromRequest() {
  setActive(dailyBonusLayer, true);
  if (gotoLevelSelction) {
    if (StaticVariables::selectedLevel < openLevels() - 1) ++StaticVariables::selectedLevel;
    DirectToLevelSel();
    const int level = StaticVariables::selectedLevel;
    if (level % levelsPerTheme == 0) OnPlayClick();
    else OnTheme(std::clamp(level / levelsPerTheme, 0, themeCount - 1));
  } else if (gotoUpgradePage) {
    gotoUpgradePage = false;
    target = upgradeTarget;
    showPage(upgradePage);
    hidePage(levelSelPage);
    if (player) player->setBool("GoStandIdle", true);
    OnTatooSelection();
    OnUpgradeClcik(1);
  } else if (gotostore) {
    gotostore = false;
    OnStoreClick();
  } else {
    showPage(menuPage);
    target = defaultTarget;
  }
}

void MenuManager::OnCompleteAnimation() {
  if (StaticVariables::introShown) return;
  if (auto* flyIn = gameObject().getComponent<eng::Animator>()) flyIn->setEnabled(false);
  eng::time().setTimeScale(0.8f);
  if (target) transform().lookAt(target->transform().position());
  if (enemy) enemy->setBool("Run", true);
  invoke("After", 0.8f);
  invoke("completeAnimRun", 2.5f);
  if (enemy && enemy->gameObject().parent())
    eng::moveTo(*enemy->gameObject().parent(), {.x = opponentMark.x, .y = opponentMark.y, .z = opponentMark.z,
                                                .time = 3.0f, .ease = eng::EaseType::linear});
}

void MenuManager::After() { moveTosecond = true; }

void MenuManager::completeAnimRun() {
  if (player) player->setTrigger("Hit");
  startRoutine("OffRun");
}

eng::Routine MenuManager::OffRun() {
  co_await eng::waitSeconds(0.4f);
  if (enemy) enemy->setBool("Run", false);
  co_await eng::waitSeconds(0.3f);
  eng::time().setTimeScale(0.2f);
  if (enemy) enemy->setTrigger("Dead");
  followSpeed = 0.5f;
  target = defaultTarget;
  if (eng::prefs().getString(storedKeys::IntroTextShown) != "true") invoke("AfterDelay", 1.8f);
  else OnStoryNextClick();
  StaticVariables::introShown = true;
  increase = true;
}

void MenuManager::AfterDelay() {
  eng::time().setTimeScale(0.0f);
  setActive(storyUi, true);
  eng::prefs().setString(storedKeys::IntroTextShown, "true");
}

void MenuManager::HitParticles() {
  AudioManager::playEffect(&AudioManager::enemyReaction1);
  AudioManager::playEffect(&AudioManager::flipHit);
  if (!_partiPos) return;
  const glm::vec3 at = _partiPos->transform().position();
  for (const eng::Prefab* effect : {&_hitParticle1, &_hitParticle2})
    if (*effect) eng::instantiate(*effect, at);
}

// A request left by another scene (the skip pop-up sends a player short of
// coins to the store) waits out the intro of a first visit, then opens its
// page; without one the menu page shows.
void MenuManager::OnStoryNextClick() { startFromRequest(); }

// --- every frame ------------------------------------------------------------

void MenuManager::update() {
  StaticVariables::totalScore = eng::prefs().getInt(prefKey(playerprefsStrings::totalScore));
  setText(totalScore, std::to_string(StaticVariables::totalScore));
  if (increase && !(storyUi && storyUi->activeInHierarchy())) {
    // The speed left over from the glide must not carry the game past normal
    // speed once the story's button has set it there.
    eng::Time& time = eng::time();
    const float scale = eng::smoothDamp(time.timeScale(), 1.0f, tVelocity, 1.0f, time.deltaTime());
    if (scale >= 1.0f) tVelocity = 0.0f;
    time.setTimeScale(std::min(scale, 1.0f));
  }
}

void MenuManager::lateUpdate() {
  if (moveTosecond && target) follow(eng::time().deltaTime());
}

// The camera swings round behind the page's marker and keeps looking at it.
void MenuManager::follow(float dt) {
  if (followSpeed < 2.0f) followSpeed += 0.2f * dt;
  eng::Transform& cam = transform();
  const eng::Transform& mark = target->transform();
  const float yaw = eng::smoothDampAngle(cam.eulerAngles().y, mark.eulerAngles().y, yVelocity, smooth, dt);
  const glm::vec3 behind = eng::quatFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, -distance);
  cam.setPosition(eng::lerp(cam.position(), mark.position() + behind, dt * followSpeed));
  cam.lookAt(mark.position());
}

void MenuManager::describe(nlohmann::json& out) const {
  out["_currentPage"] = pageName(_currentPage);
  out["displayingTheme"] = displayingTheme;
  out["moveTosecond"] = moveTosecond;
  out["onfromUpgradePage"] = onfromUpgradePage;
  out["_currentUpgradePage"] = upgradePageListName(_currentUpgradePage);
}

// --- settings, store, exit ----------------------------------------------------

void MenuManager::OnSettingsClick() { turnPage(menuPage, settingsPage, settingBtnTarget); }

void MenuManager::OnSettingsHomeClick() { turnPage(settingsPage, menuPage, defaultTarget); }

void MenuManager::OnStoreClick() { turnPage(menuPage, storePage, storeBtTargt); }

// Home is home: a later back button of the store must not lead to the
// upgrade page the player already left this way.
void MenuManager::OnStoreHomeClick() {
  turnPage(storePage, menuPage, defaultTarget);
  onfromUpgradePage = false;
}

void MenuManager::OnStoreBack() {
  if (!onfromUpgradePage) {
    OnStoreHomeClick();
    return;
  }
  target = upgradeTarget;
  showPage(upgradePage);
  onfromUpgradePage = false;
  if (player) player->setBool("GoStandIdle", true);
  OnTatooSelection();
  OnUpgradeClcik(1);
  hidePage(storePage);
}

void MenuManager::OnCreditsClick() {
  if (creditClicked) return;
  creditClicked = true;
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = 0.5f, .ease = eng::EaseType::linear,
                              .onUpdate = "FadeSettingPage"});
  invoke("tweenOver", 1.5f);
}

void MenuManager::FadeSettingPage(float val) {
  if (settignImage) settignImage->color = {1.0f, 1.0f, 1.0f, 1.0f - val};
  if (CreditText) CreditText->color = {1.0f, 1.0f, 1.0f, val};
}

void MenuManager::tweenOver() {
  eng::valueTo(gameObject(), {.from = 1, .to = 0, .time = 0.5f, .ease = eng::EaseType::linear,
                              .onUpdate = "FadeSettingPage"});
  creditClicked = false;
}

void MenuManager::OnSoundClick() { showSoundState(soundSwitch::toggle()); }

// The switch shows the picture of what a press would do.
void MenuManager::showSoundState(bool muted) {
  if (soundTarget) soundTarget->sprite = muted ? soundOn : soundOff;
}

void MenuManager::OnBackButton() {
  switch (_currentPage) {
    case Pages::Menu:
      setActive(exitPopUp, true);
      hidePage(menuPage);
      break;
    case Pages::Settings: OnSettingsHomeClick(); break;
    case Pages::Upgrades: OnUpgradePageHomeClick(); break;
    case Pages::ThemeSelection: OnThemeBack(); break;
    case Pages::LevlSelection: LevelSelBackClick(); break;
    case Pages::Store: OnStoreHomeClick(); break;
    default: break;
  }
}

void MenuManager::CloseExitPopUp() {
  setActive(exitPopUp, false);
  showPage(menuPage);
}

// --- arena choice ---------------------------------------------------------------

bool MenuManager::themeLocked(int theme) const {
  const eng::Ref<eng::GameObject>* locks[] = {nullptr, &theme2LockTex, &theme3Tex, &theme4Tex};
  if (theme < 1 || theme >= themeCount) return false;
  const eng::Ref<eng::GameObject>& lock = *locks[theme];
  return lock && lock->activeInHierarchy();
}

// Locks only ever open: a theme opens with its first level.
void MenuManager::clearLocks() {
  const int open = openLevels();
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

void MenuManager::showThemeName() {
  const int theme = std::clamp(displayingTheme, 0, themeCount - 1);
  if (_menuUnlock) setText(themeName, _menuUnlock->themeNames[static_cast<std::size_t>(theme)]);
}

void MenuManager::setThemeSteppers() {
  setInteractable(preTheme, displayingTheme != 0);
  setInteractable(nextTheme, displayingTheme != themeCount - 1);
}

void MenuManager::OnPlayClick() {
  clearLocks();
  StaticVariables::selectedLevel = openLevels() - 1;
  displayingTheme = StaticVariables::selectedLevel / levelsPerTheme;
  hidePage(menuPage);
  lastVal = -cardWidth * static_cast<float>(displayingTheme);
  if (themeSelctionPage) themeSelctionPage->gameObject().setActive(true);
  if (scrollVal)
    if (auto* strip = scrollVal->getComponent<eng::RectTransform>()) strip->setAnchoredPosition({lastVal, 0.0f});
  showPage(themeSelctionPage);
  target = playBtnTarget;
  showThemeName();
  setThemeSteppers();
}

void MenuManager::DirectToLevelSel() {
  clearLocks();
  displayingTheme = StaticVariables::selectedLevel / levelsPerTheme;
  lastVal = -cardWidth * static_cast<float>(displayingTheme);
  if (scrollVal)
    if (auto* strip = scrollVal->getComponent<eng::RectTransform>()) strip->setAnchoredPosition({lastVal, 0.0f});
  target = playBtnTarget;
  if (displayingTheme < 0 || displayingTheme >= themeCount) displayingTheme = 0;
  showThemeName();
  if (displayingTheme == 0) setInteractable(preTheme, false);
  if (displayingTheme == themeCount - 1) setInteractable(nextTheme, false);
}

void MenuManager::stepStrip() {
  showThemeName();
  if (scrollVal) eng::moveTo(*scrollVal, {.x = lastVal, .time = 0.5f, .ease = eng::EaseType::linear, .isLocal = true});
}

// Towards theme 0, whatever the name says.
void MenuManager::NextThemeClicked() {
  setInteractable(nextTheme, true);
  lastVal += cardWidth;
  if (displayingTheme == 1) setInteractable(preTheme, false);
  if (displayingTheme >= 1) --displayingTheme;
  stepStrip();
}

// Towards theme 3.
void MenuManager::PrevThemeClicked() {
  setInteractable(preTheme, true);
  lastVal -= cardWidth;
  if (displayingTheme == themeCount - 2) setInteractable(nextTheme, false);
  if (displayingTheme <= themeCount - 2) ++displayingTheme;
  stepStrip();
}

void MenuManager::popLockMessage(const eng::Ref<eng::GameObject>& message, const char* shrink) {
  if (!message) return;
  message->transform().setLocalScale(glm::vec3(1.0f));
  eng::scaleFrom(*message, {.x = 0, .y = 0, .time = 0.5f, .ease = eng::EaseType::easeOutBack});
  invoke(shrink, 2.0f);
}

void MenuManager::OnThemeLockClick() {
  switch (displayingTheme) {
    case 1: popLockMessage(theme2LockText, "AfterTheme1"); break;
    case 2: popLockMessage(theme3LockText, "AfterTheme2"); break;
    case 3: popLockMessage(theme4LockText, "AfterTheme3"); break;
    default: break;
  }
}

namespace {
void shrinkAway(const eng::Ref<eng::GameObject>& message) {
  if (message) eng::scaleTo(*message, {.x = 0, .y = 0, .time = 0.2f, .ease = eng::EaseType::easeInBack});
}
}  // namespace

void MenuManager::AfterTheme1() { shrinkAway(theme2LockText); }
void MenuManager::AfterTheme2() { shrinkAway(theme3LockText); }
void MenuManager::AfterTheme3() { shrinkAway(theme4LockText); }

void MenuManager::OnTheme(int number) {
  musicOf(&AudioManager::SelectionBg);
  if (number < 0 || number >= themeCount || themeLocked(number)) return;
  StaticVariables::selectedThemeNumber = number;
  displayingTheme = number;
  hidePage(themeSelctionPage);
  if (gotoLevelSelction) {
    gotoLevelSelction = false;
  } else {
    const int first = levelsPerTheme * number;
    const int open = openLevels();
    if (open < first + levelsPerTheme) StaticVariables::selectedLevel = open - 1;
    else if (open == first + levelsPerTheme) StaticVariables::selectedLevel = first + levelsPerTheme - 1;
    else StaticVariables::selectedLevel = first;
  }
  showPage(levelSelPage);
  SetLevelDetailsFromThemeSel();
}

void MenuManager::OnThemeBack() {
  musicOf(&AudioManager::MenuBg);
  turnPage(themeSelctionPage, menuPage, defaultTarget);
  if (preLevel) preLevel->setEnabled(true);
  if (nextLevel) nextLevel->setEnabled(true);
}

// --- level choice ---------------------------------------------------------------

void MenuManager::setLevelSteppers(int level) {
  setInteractable(preLevel, level % levelsPerTheme != 0);
  setInteractable(nextLevel, level % levelsPerTheme != levelsPerTheme - 1 && level + 1 != openLevels());
}

void MenuManager::showStars(int level) {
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

void MenuManager::makePlayable() {
  setInteractable(playFromLevelSel, true);
  setActive(playText, true);
}

void MenuManager::SetLevelDetailsFromThemeSel() {
  const int level = StaticVariables::selectedLevel;
  setLevelSteppers(level);
  setText(levelNo, std::to_string(level - levelsPerTheme * StaticVariables::selectedThemeNumber + 1));
  showStars(level);
  SetTextsForLevels(level);
  makePlayable();
}

void MenuManager::OnLevels(int number) {
  const int theme = StaticVariables::selectedThemeNumber;
  if (number < 0 || number >= openLevels() - levelsPerTheme * theme) return;
  StaticVariables::selectedLevel = number + levelsPerTheme * theme;
  SetLevelDetails(StaticVariables::selectedLevel);
}

void MenuManager::OnLevelNextButton() {
  if (StaticVariables::selectedLevel + 1 < openLevels()) SetLevelDetails(StaticVariables::selectedLevel + 1);
}

void MenuManager::OnLevelPrevButton() {
  if (StaticVariables::selectedLevel > 0) SetLevelDetails(StaticVariables::selectedLevel - 1);
}

void MenuManager::SetLevelDetails(int number) {
  const int first = levelsPerTheme * StaticVariables::selectedThemeNumber;
  if (number < first) return;
  setLevelSteppers(number);
  const int place = number - first;
  if (place >= levelsPerTheme) return;
  setText(levelNo, std::to_string(place + 1));
  StaticVariables::selectedLevel = number;
  if (levelNo && levelNo->gameObject().parent()) popIn(*levelNo->gameObject().parent(), eng::EaseType::easeInOutBounce);
  showStars(number);
  SetTextsForLevels(number);
  makePlayable();
}

void MenuManager::SetTextsForLevels(int number) {
  const auto* table = _menuUnlock ? _menuUnlock->levels.get() : nullptr;
  if (table && number >= 0 && number < static_cast<int>(table->size())) {
    const levelsData& l = (*table)[static_cast<std::size_t>(number)];
    const int facts[] = {l.target, l.time, l.hits, l.reward};
    for (std::size_t i = 0; i < _levelInfoTexts.size(); ++i) setText(_levelInfoTexts[i], std::to_string(facts[i]));
  }
  eng::GameObject* facts = _levelInfoTexts[0] ? _levelInfoTexts[0]->gameObject().parent() : nullptr;
  if (facts) facts->transform().setLocalScale(glm::vec3(1.0f));
  if (levelInfoPlay) popIn(*levelInfoPlay, eng::EaseType::spring);
  if (facts) popIn(*facts, eng::EaseType::spring);
}

void MenuManager::GamePlayButtonClick() {
  ButtonActions::goTo("SS_Level" + std::to_string(StaticVariables::selectedThemeNumber + 1));
}

void MenuManager::LevelSelBackClick() {
  turnPage(levelSelPage, themeSelctionPage, playBtnTarget);
  displayingTheme = StaticVariables::selectedLevel / levelsPerTheme;
  showThemeName();
  setThemeSteppers();
}

void MenuManager::LevelSelHomeClick() { turnPage(levelSelPage, menuPage, defaultTarget); }

// --- the upgrade page's frame ---------------------------------------------------

void MenuManager::OnUpgradePageClick() {
  turnPage(levelSelPage, upgradePage, upgradeTarget);
  if (player) player->setBool("GoStandIdle", true);
  OnUpgradeClcik(1);
}

void MenuManager::OnUpgradePageHomeClick() {
  if (player) player->setBool("GoStandIdle", false);
  turnPage(upgradePage, menuPage, defaultTarget);
}

void MenuManager::OnStoreUpgradesClick() {
  hidePage(storePage);
  onfromUpgradePage = false;
  OnUpgradePageClick();
}

// ---- The upgrade page

void MenuManager::OnJacketSelection() { switchCategory(upgradePageList::jackets, jacketUpgrades); }

void MenuManager::OnGlouseSelection() { switchCategory(upgradePageList::glouses, glouseUpgrades); }

void MenuManager::OnStrengthSelection() { switchCategory(upgradePageList::strength, bodyUpgrades); }

void MenuManager::OnTatooSelection() { switchCategory(upgradePageList::tattoos, tatooUpgrades); }

// The tab of the category already shown changes nothing, not even the item.
// The five pictures pop in together; every category opens on item 1.
void MenuManager::switchCategory(upgradePageList category,
                                 const std::vector<std::shared_ptr<const eng::Sprite>>& sprites) {
  if (_currentUpgradePage == category) return;
  for (std::size_t j = 0; j < upgradeElements.size(); ++j) {
    eng::Image* picture = upgradeElements[j].get();
    if (!picture) continue;
    picture->transform().setLocalScale(glm::vec3{0.0f});
    eng::scaleTo(picture->gameObject(), {.x = 1, .y = 1, .time = 0.5f, .ease = eng::EaseType::easeOutBack});
    if (j < sprites.size()) picture->sprite = sprites[j];
  }
  _currentUpgradePage = category;
  OnUpgradeClcik(1);
}

void MenuManager::OnUpgradeClcik(int number) {
  if (upgradeFill) upgradeFill->setFillAmount(static_cast<float>(number) * 0.2f + 0.2f);
  chooseItem(number);
}

// Chooses item 1 and leaves the level bar as it is.
void MenuManager::OnUpgradeClcik() { chooseItem(1); }

void MenuManager::chooseItem(int number) {
  SetUpgrades(number);
  if (!_menuUnlock) return;
  _menuUnlock->selectedItem = number;
  _menuUnlock->CheckUpdatesForCharacter();
}

// Glove 3 would need a sign-in, which this game does not have: the line says
// so instead of a price.
void MenuManager::SetUpgrades(int number) {
  if (upgradeName && number >= 0 && number < itemsPerCategory)
    upgradeName->text = upgradeList(_currentUpgradePage)[static_cast<std::size_t>(number)].name;
  const bool signInGlove = _currentUpgradePage == upgradePageList::glouses && number == equipment::signInGlove;
  const bool locked = signInGlove && !equipment::owns(upgradePageList::glouses, number);
  setActive(FConnectBtn, locked);
  setActive(Btn_Buy, !locked);
  if (!upgradeCost) return;
  if (signInGlove) {
    upgradeCost->text = locked ? noSignInText : "";
    return;
  }
  const std::vector<int>* costs = _menuUnlock ? &_menuUnlock->costsOf(_currentUpgradePage) : nullptr;
  if (costs && number >= 0 && number < static_cast<int>(costs->size()))
    upgradeCost->text = std::to_string((*costs)[static_cast<std::size_t>(number)]);
}
