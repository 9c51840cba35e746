/*
 * Runs the menu stage from the camera's own object: a page turn plays one page out and another in
 * and picks a marker, and lateUpdate glides the camera toward that marker. On a first visit start
 * lets the intro run as a chain of delayed calls that ends in OnStoryNextClick; on later visits it
 * goes straight on. Both ways meet in startFromRequest, which opens the first page. Pages report
 * back through static hooks that onEnable installs and onDisable clears, and the pageShown hook
 * sets _currentPage, on which the back key depends.
 */
#include "menus/menu_manager.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "audio/sound_switch.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/prefs/pref_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/null_safe_ui.h"
#include "menus/menu_unlock_element_check.h"
#include "menus/stage/stage_intro.h"
#include "progress/fought_level.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "uianim/menu_stage_hooks.h"

MenuManager* MenuManager::_instance = nullptr;
bool MenuManager::gotoUpgradePage = false;
bool MenuManager::gotostore = false;

using eng::ui::setActive;
using eng::ui::setInteractable;
using eng::ui::setText;

// Delayed calls, routines and tween updates find their method by these strings, so a renamed
// method needs the same change here and at each call that names it.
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
  // The first enabled controller keeps the registration; a second one enabled meanwhile leaves the
  // hooks alone.
  if (_instance) return;
  _instance = this;
  MenuStagePages::active = this;
  // The hooks capture nothing and look up _instance when called, so a call that comes after
  // onDisable does nothing.
  MenuStageHooks::pageShown = [](Pages page) {
    if (_instance) _instance->_currentPage = page;
  };
  MenuStageHooks::hitParticles = [] {
    if (_instance) _instance->HitParticles();
  };
}

void MenuManager::onDisable() {
  // Only the registered controller may clear the hooks; otherwise disabling a second one would cut
  // the pages off from the first.
  if (_instance != this) return;
  _instance = nullptr;
  MenuStagePages::active = nullptr;
  MenuStageHooks::clear();
}

// Returns a reference, so an unlisted page needs an object that outlives the call: the static
// empty one, which callers test like an unassigned page.
const eng::Ref<ForMenuAnimations>& MenuManager::pageOf(Pages page) const {
  static const eng::Ref<ForMenuAnimations> none;
  switch (page) {
    case Pages::Menu: return menuPage;
    case Pages::Settings: return settingsPage;
    case Pages::Upgrades: return upgradePage;
    case Pages::ThemeSelection: return themeSelctionPage;
    case Pages::LevlSelection: return levelSelPage;
    case Pages::Store: return storePage;
    default: return none;
  }
}

// Activates the page without starting its entrance, unlike showPage.
void MenuManager::wakePage(Pages page) {
  if (const auto& p = pageOf(page)) p->gameObject().setActive(true);
}

void MenuManager::showPage(Pages page) {
  const auto& p = pageOf(page);
  if (!p) return;
  p->gameObject().setActive(true);
  p->PlayAnimations(false);
}

// Today's bonus sits over the page it came with: leaving it closes the bonus.
void MenuManager::hidePage(Pages page) {
  if (DailyBonusUIHandler* bonus = openBonus()) bonus->OnCloseBonus();
  // The page is only played out; nothing here deactivates its object.
  if (const auto& p = pageOf(page)) p->PlayAnimations(true);
}

// Each page has the marker the camera looks at while it shows; the arena strip
// and the level page share one.
void MenuManager::aimCamera(Pages page) {
  // Only the target changes here; follow does the moving over the next frames. A page not listed
  // keeps the present target.
  switch (page) {
    case Pages::Menu: target = defaultTarget; break;
    case Pages::Settings: target = settingBtnTarget; break;
    case Pages::Upgrades: target = upgradeTarget; break;
    case Pages::ThemeSelection:
    case Pages::LevlSelection: target = playBtnTarget; break;
    case Pages::Store: target = storeBtTargt; break;
    default: break;
  }
}

void MenuManager::later(const char* method, float seconds) { invoke(method, seconds); }

MenuUnlockElementCheck* MenuManager::counter() const { return _menuUnlock.get(); }

void MenuManager::openStoreFromUpgrades() {
  // aimCamera is not called, so the camera keeps its marker. The flag makes OnStoreBack return to
  // the upgrade page instead of the menu.
  hidePage(Pages::Upgrades);
  showPage(Pages::Store);
  onfromUpgradePage = true;
}

// --- start-up and the intro -------------------------------------------------

void MenuManager::start() {
  const std::string bestScore(prefKey(playerprefsStrings::BestScore));
  // Zero is written only when the key is missing, so a stored best score survives.
  if (!eng::prefs().hasKey(bestScore)) eng::prefs().setInt(bestScore, 0);
  setActive(exitPopUp, false);
  setInteractable(playFromLevelSel, false);
  setActive(playText, false);
  _menuUnlock = gameObject().getComponent<MenuUnlockElementCheck>();
  followSpeed = 1.5f;
  // introShown is static and outlives the scene's objects, so a return visit skips the intro: the
  // fly-in animator goes off, the follow may start at once and the opponent is hidden. On a first
  // visit the follow stays off until After or skipIntro sets moveTosecond.
  if (StaticVariables::introShown) {
    if (auto* flyIn = gameObject().getComponent<eng::Animator>()) flyIn->setEnabled(false);
    stageIntro::standFighter(player);
    moveTosecond = true;
    startFromRequest();
    if (enemy) enemy->gameObject().setActive(false);
  } else {
    introPlaying = true;
    if (player) player->setTrigger("Jump");
  }
  showSoundState(soundSwitch::apply());
  openOnTattoos();
}

// The first request that is set wins; the others wait for a later visit.
// Today's bonus comes with the first page, over it.
void MenuManager::startFromRequest() {
  if (gotoLevelSelction) {
    // Moves on to the next level only if it is open: with 8 open levels, level 6 becomes 7 because
    // 6 < 7, while level 7 stays.
    if (StaticVariables::selectedLevel < FoughtLevel::openCount() - 1) ++StaticVariables::selectedLevel;
    DirectToLevelSel();
    const int level = StaticVariables::selectedLevel;
    // A level that begins a theme goes through OnPlayClick; any other opens its theme directly,
    // with the index clamped to the themes that exist.
    if (level % levelsPerTheme == 0) OnPlayClick();
    else OnTheme(std::clamp(level / levelsPerTheme, 0, themeCount - 1));
  } else if (gotoUpgradePage) {
    // Cleared as it is served, because the static would otherwise open the same page at the next
    // start.
    gotoUpgradePage = false;
    aimCamera(Pages::Upgrades);
    showPage(Pages::Upgrades);
    hidePage(Pages::LevlSelection);
    if (player) player->setBool("GoStandIdle", true);
    OnTatooSelection();
    OnUpgradeClcik(1);
  } else if (gotostore) {
    gotostore = false;
    OnStoreClick();
  } else {
    showPage(Pages::Menu);
    aimCamera(Pages::Menu);
  }
  setActive(dailyBonusLayer, true);
}

void MenuManager::OnCompleteAnimation() {
  // skipIntro sets introShown, so an animation event that arrives after a skip cannot start the
  // intro's steps again.
  if (StaticVariables::introShown) return;
  if (auto* flyIn = gameObject().getComponent<eng::Animator>()) flyIn->setEnabled(false);
  eng::time().setTimeScale(0.8f);
  if (target) transform().lookAt(target->transform().position());
  if (enemy) enemy->setBool("Run", true);
  // Counted from here, the follow starts at 0.8 seconds and the hit falls at 2.5; OffRun then ends
  // the run at 2.9 and drops the opponent at 3.2, just after the 3 second move below.
  invoke("After", 0.8f);
  invoke("completeAnimRun", 2.5f);
  const glm::vec3& runEnd = stageIntro::opponentRunEnd;
  // The move is applied to the opponent's parent; without a parent the opponent runs on the spot.
  if (enemy && enemy->gameObject().parent())
    eng::moveTo(*enemy->gameObject().parent(),
                {.x = runEnd.x, .y = runEnd.y, .z = runEnd.z, .time = 3.0f, .ease = eng::EaseType::linear});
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
  // Slow motion for the fall. Setting increase below lets update ease the time scale back to
  // normal.
  eng::time().setTimeScale(0.2f);
  if (enemy) enemy->setTrigger("Dead");
  // Slows the camera for its glide to the menu marker; follow speeds it up again.
  followSpeed = 0.5f;
  target = defaultTarget;
  // While AfterDelay is pending introPlaying stays true, so a tap in these 1.8 seconds still
  // reaches skipIntro. Once the story has been shown, the first page opens straight away.
  if (eng::prefs().getString(storedKeys::IntroTextShown) != "true") invoke("AfterDelay", 1.8f);
  else OnStoryNextClick();
  StaticVariables::introShown = true;
  increase = true;
}

void MenuManager::AfterDelay() {
  introPlaying = false;
  // Stops game time under the story; update leaves the scale alone for as long as the story is
  // active.
  eng::time().setTimeScale(0.0f);
  setActive(storyUi, true);
  // Stored as the story opens, not as it closes, so later launches go straight to the first page.
  eng::prefs().setString(storedKeys::IntroTextShown, "true");
}

void MenuManager::HitParticles() {
  AudioManager::playEffect(&AudioManager::enemyReaction1);
  AudioManager::playEffect(&AudioManager::flipHit);
  // The sounds play in any case; only the particles need the marker.
  if (!_partiPos) return;
  const glm::vec3 at = _partiPos->transform().position();
  for (const eng::Prefab* effect : {&_hitParticle1, &_hitParticle2})
    if (*effect) eng::instantiate(*effect, at);
}

void MenuManager::skipIntro() {
  // The pending steps are cancelled first, or they would fire later on a stage that has already
  // landed.
  stageIntro::stopSteps(*this, {"After", "completeAnimRun", "AfterDelay"});
  // Set before land, which is handed the target to place the camera.
  target = defaultTarget;
  stageIntro::land(*this, player, enemy, target, distance);
  moveTosecond = true;
  StaticVariables::introShown = true;
  increase = true;
  // Must come before AfterDelay, which sets the scale to zero: the other way round, time would run
  // on behind the story.
  eng::time().setTimeScale(1.0f);
  if (eng::prefs().getString(storedKeys::IntroTextShown) != "true") return AfterDelay();
  OnStoryNextClick();
  // Runs after OnStoryNextClick, because that call is what starts the first page's entrance.
  stageIntro::landEntrances({&menuPage, &themeSelctionPage, &storePage, &settingsPage, &upgradePage, &levelSelPage});
}

// A request left by another scene (the skip pop-up sends a player short of
// coins to the store) waits out the intro of a first visit, then opens its
// page; without one the menu page shows.
void MenuManager::OnStoryNextClick() {
  introPlaying = false;
  startFromRequest();
}

// --- every frame ------------------------------------------------------------

void MenuManager::update() {
  if (introPlaying && eng::input().touchBegan()) skipIntro();
  balance_.show(totalScore);
  // increase is set when the intro ends or is skipped. A missing story object counts as closed.
  if (increase && !(storyUi && storyUi->activeInHierarchy())) {
    // The speed left over from the glide must not carry the game past normal
    // speed once the story's button has set it there.
    eng::time().easeTimeScaleToNormal(tVelocity, 1.0f);
  }
}

void MenuManager::lateUpdate() {
  if (moveTosecond && target) follow(eng::time().deltaTime());
}

// The camera swings round behind the page's marker and keeps looking at it.
void MenuManager::follow(float dt) {
  // Taken before anything moves, so it can be compared with the state after this frame's step.
  const FollowStart start = followStart(dt);
  if (followResting_ && start == followRest_) return;
  // Grows by 0.2 a second until it reaches 2: from 0.5 that takes 7.5 seconds, from 1.5 it takes
  // 2.5. As the speed is part of FollowStart, the follow cannot rest while it still grows.
  if (followSpeed < 2.0f) followSpeed += 0.2f * dt;
  eng::Transform& cam = transform();
  const eng::Transform& mark = target->transform();
  const float yaw = eng::smoothDampAngle(cam.yaw(), mark.yaw(), yVelocity, smooth, dt);
  // A point `distance` behind the marker along the smoothed yaw: at yaw 0 and distance 5 the
  // offset is (0, 0, -5).
  const glm::vec3 behind = eng::quatFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, -distance);
  // Covers a share of the remaining gap: at a frame time of 0.02 and speed 2 that is 0.04, so the
  // camera slows as it nears the spot.
  cam.setPosition(eng::lerp(cam.position(), mark.position() + behind, dt * followSpeed));
  // Has to follow setPosition, since the direction depends on where the camera now stands.
  cam.lookAt(mark.position());
  followRest_ = start;
  // The same state before and after means the step changed nothing, and the next frame with equal
  // input may be skipped.
  followResting_ = followStart(dt) == start;
}

MenuManager::FollowStart MenuManager::followStart(float dt) const {
  const eng::Transform& cam = transform();
  const eng::Transform* above = cam.parent();
  const eng::Transform& mark = target->transform();
  const glm::vec3 p = cam.localPosition();
  const glm::quat q = cam.localRotation();
  // An input added to follow must be added here too, or the camera would stay at rest when only
  // that input changes. The pose is local, so a moving parent shows only through its own stamp.
  const std::array<float, 12> values{p.x, p.y, p.z, q.w, q.x, q.y, q.z, yVelocity, followSpeed, smooth, distance, dt};
  std::array<std::uint32_t, 12> bits;  // as bits: the browser's library has no std::bit_cast
  // Equal bits are stricter than equal floats: 0.0 and -0.0 differ, while a NaN matches itself.
  std::memcpy(bits.data(), values.data(), sizeof bits);
  return {bits, above ? above->worldStamp() : 0, &mark, mark.worldStamp()};
}

void MenuManager::describe(nlohmann::json& out) const {
  out["_currentPage"] = pageName(_currentPage);
  out["displayingTheme"] = displayingTheme;
  out["moveTosecond"] = moveTosecond;
  out["onfromUpgradePage"] = onfromUpgradePage;
  out["_currentUpgradePage"] = upgradePageListName(_currentUpgradePage);
}

// --- settings, store, exit ----------------------------------------------------

void MenuManager::OnSettingsClick() { turnPage(Pages::Menu, Pages::Settings); }
void MenuManager::OnSettingsHomeClick() { turnPage(Pages::Settings, Pages::Menu); }
void MenuManager::OnStoreClick() { turnPage(Pages::Menu, Pages::Store); }

// Home is home: a later back button of the store must not lead to the
// upgrade page the player already left this way.
void MenuManager::OnStoreHomeClick() {
  turnPage(Pages::Store, Pages::Menu);
  onfromUpgradePage = false;
}

void MenuManager::OnStoreBack() {
  // Without the flag the store was not entered from the upgrade page, so back means home.
  if (!onfromUpgradePage) {
    OnStoreHomeClick();
    return;
  }
  aimCamera(Pages::Upgrades);
  showPage(Pages::Upgrades);
  onfromUpgradePage = false;
  if (player) player->setBool("GoStandIdle", true);
  OnTatooSelection();
  OnUpgradeClcik(1);
  hidePage(Pages::Store);
}

void MenuManager::OnCreditsClick() {
  // Ignores further clicks until tweenOver. The fade takes 0.5 seconds and tweenOver comes at 1.5,
  // so the credits stand fully visible for about one second.
  if (creditClicked) return;
  creditClicked = true;
  eng::valueTo(gameObject(), {.from = 0, .to = 1, .time = 0.5f, .ease = eng::EaseType::linear,
                              .onUpdate = "FadeSettingPage"});
  invoke("tweenOver", 1.5f);
}

void MenuManager::FadeSettingPage(float val) {
  // At 0 the artwork shows, at 1 the credits. These two are set to white with a new alpha, while
  // the motto keeps its own colour.
  if (settignImage) settignImage->color = {1.0f, 1.0f, 1.0f, 1.0f - val};
  if (CreditText) CreditText->color = {1.0f, 1.0f, 1.0f, val};
  if (settingsMotto) settingsMotto->color.a = 1.0f - val;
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
      // The menu page leaves as the pop-up opens; CloseExitPopUp brings it back.
      setActive(exitPopUp, true);
      hidePage(Pages::Menu);
      break;
    case Pages::Settings: OnSettingsHomeClick(); break;
    case Pages::Upgrades: OnUpgradePageHomeClick(); break;
    case Pages::ThemeSelection: OnThemeBack(); break;
    case Pages::LevlSelection: LevelSelBackClick(); break;
    // The back key goes home from the store even if it was opened from the upgrade page; only
    // OnStoreBack returns there.
    case Pages::Store: OnStoreHomeClick(); break;
    default: break;
  }
}

DailyBonusUIHandler* MenuManager::openBonus() const {
  if (!dailyBonusLayer) return nullptr;
  auto* bonus = dailyBonusLayer->getComponentInChildren<DailyBonusUIHandler>();
  // Open means active in the hierarchy, so a panel switched on under an inactive layer still
  // counts as closed.
  return bonus && bonus->_dailyBonus && bonus->_dailyBonus->gameObject().activeInHierarchy() ? bonus : nullptr;
}

void MenuManager::CloseExitPopUp() {
  setActive(exitPopUp, false);
  showPage(Pages::Menu);
}

// --- the upgrade page's frame ---------------------------------------------------

void MenuManager::OnUpgradePageClick() {
  turnPage(Pages::LevlSelection, Pages::Upgrades);
  if (player) player->setBool("GoStandIdle", true);
  OnUpgradeClcik(1);
}

void MenuManager::OnUpgradePageHomeClick() {
  // Undoes the standing pose that the ways into the upgrade page switch on.
  if (player) player->setBool("GoStandIdle", false);
  turnPage(Pages::Upgrades, Pages::Menu);
}

void MenuManager::OnStoreUpgradesClick() {
  // Hidden here because OnUpgradePageClick turns away from the level page, not from the store.
  hidePage(Pages::Store);
  onfromUpgradePage = false;
  OnUpgradePageClick();
}
