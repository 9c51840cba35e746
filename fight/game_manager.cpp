#include "fight/game_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe_ui.h"
#include "engine/ui/text.h"
#include "fight/camera_effect.h"
#include "fight/character_control.h"
#include "fight/fight_exits.h"
#include "fight/race_link.h"
#include "fight/score_particle.h"
#include "fight/ui_manager.h"
#include "progress/fought_level.h"
#include "progress/level_stars.h"
#include "progress/level_table.h"
#include "progress/menu_unlock.h"
#include "progress/player_prefs_strings.h"
#include "progress/equipment.h"
#include "progress/static_variables.h"
#include "progress/wallet.h"
#include "uianim/for_menu_animations.h"

GameManager* GameManager::_instance = nullptr;
int GameManager::LevelFailCount2 = 0;

namespace {

constexpr int legHitScore = 18;
constexpr int handHitScore = 8;
constexpr float winTimeScale = 0.6f;
constexpr float winPageDelay = 1.5f;
constexpr float skipOfferDelay = 3.0f;
constexpr int lossesBeforeSkipOffer = 3;

const std::string totalScoreKey(prefKey(playerprefsStrings::totalScore));
const std::string bestScoreKey(prefKey(playerprefsStrings::BestScore));

void setText(const eng::Ref<eng::Text>& text, int value) { eng::ui::setText(text, std::to_string(value)); }

bool lit(const eng::Ref<eng::Image>& star) { return star && star->enabled(); }

void show(ForMenuAnimations* page) {
  if (!page) return;
  page->gameObject().setActive(true);
  page->PlayAnimations(false);
}

void hide(const eng::Ref<eng::GameObject>& object) { eng::ui::setActive(object, false); }

// The back key may not open the exit pop-up once the fight is decided.
void closeExitPopUpAccess() {
  if (FightExits* exits = FightExits::active) exits->closeExitPopUpAccess();
}

}  // namespace

void GameManager::bindMethods(eng::Methods<GameManager>& m) {
  m.add("OnDelayComplete", &GameManager::OnDelayComplete);
  m.add("ShowSkipLevelPopUp", &GameManager::ShowSkipLevelPopUp);
  m.add("ShowLfPage", &GameManager::ShowLfPage);
}

bool GameManager::fightDecided() { return _instance && _instance->_state != gameState::playing; }

int GameManager::playedLevel() const {
  return FoughtLevel::in(arenaIndex).number();
}

void GameManager::onEnable() {
  if (!_instance) _instance = this;
}

void GameManager::onDisable() {
  if (_instance == this) _instance = nullptr;
}

void GameManager::start() {
  // A skip spends from the mirror, which only the menu keeps current.
  wallet::reload();
  if (AudioManager* audio = AudioManager::_instance) audio->ChangeSound(audio->playArea);
  _state = gameState::playing;
  currentHits = 0;
  _uiManager = gameObject().getComponent<UiManager>();
  takeLevelRules();
  currentTargetCount = targetCount;
  startTimeofGame = eng::time().now();
  readTime = true;
  currentStrength = equipment::strengthFromWorn();
  gotStars = 0;
  currentShield = equipment::shieldFromWorn();
  val = 0.0f;
}

// Without the table, or with a selected level outside it, the scene's own
// rules stand.
void GameManager::takeLevelRules() {
  const levelsData* level = StaticVariables::selectedLevelRecord();
  if (!level) return;
  targetCount = level->target;
  targetHits = level->hits;
  reward = level->reward;
  targetTime = level->time;
}

void GameManager::update() {
  if (readTime) gameTime = eng::time().now() - startTimeofGame;
  if (currentHits == 0) return;
  val = static_cast<float>(currentHits) / static_cast<float>(targetHits);
  lightStars();
}

// The marks are strict: exactly a fifth of the hits lights nothing yet.
void GameManager::lightStars() {
  UiManager* ui = _uiManager.get();
  if (!ui) return;
  if (ui->scoreBarDown) ui->scoreBarDown->setFillAmount(val);
  const float marks[] = {0.2f, 0.6f, 0.9f};
  for (std::size_t i = 0; i < ui->stars.size(); ++i)
    if (val > marks[i] && ui->stars[i]) ui->stars[i]->setEnabled(true);
}

void GameManager::IncreaseScore(bool fromLeg) {
  const int amount = fromLeg ? legHitScore : handHitScore;
  currentScore += amount;
  ScoreParticle::val = amount;
}

// The roster calls this again whenever its list runs empty, and the fighter
// may have died first: the outcome is decided by the first call only.
void GameManager::OnlevelComplete() {
  if (_state != gameState::playing) return;
  AudioManager::playEffect(&AudioManager::levelCompleted);
  closeExitPopUpAccess();
  if (CameraEffect* camera = CameraEffect::_instance; camera && camera->target) {
    eng::Transform& t = camera->target->transform();
    const glm::vec3 p = t.localPosition();
    t.setLocalPosition({p.x, p.y, 2.0f});
  }
  _state = gameState::levelCompleted;
  if (_uiManager) hide(_uiManager->playAreaUi);
  gotStars = starsLit();
  // A race pays only coins, and only once its result says whether a bonus goes with them.
  if (RaceLink* race = RaceLink::_instance) {
    race->holdWin();
  } else {
    // The win's coins, stars and both unlocks reach the disk together or not at all.
    eng::PrefGroup win(eng::prefs());
    payWin(0);
    keepStars(playedLevel(), gotStars);
    advanceMenuUnlock();
    advanceSceneFlowUnlock();
  }
  readTime = false;
  eng::time().setTimeScale(winTimeScale);
  invoke("OnDelayComplete", winPageDelay);
  if (!RaceLink::racing()) LevelFailCount2 = 0;
}

void GameManager::payRaceWin(int bonus) {
  eng::PrefGroup win(eng::prefs());
  payWin(bonus);
}

void GameManager::payRaceBonus(int bonus) {
  eng::PrefGroup write(eng::prefs());
  keepBest(wallet::earn(bonus));
}

// The balance goes to the store only.
void GameManager::payWin(int bonus) {
  wallet::earn(currentScore);
  wallet::earn(reward);
  const int balance = wallet::earn(bonus);
  keepBest(balance);
  showWinFigures(balance);
}

// The best balance follows the balance upward.
void GameManager::keepBest(int balance) {
  eng::PrefStore& prefs = eng::prefs();
  if (prefs.getInt(bestScoreKey) < prefs.getInt(totalScoreKey)) prefs.setInt(bestScoreKey, balance);
}

void GameManager::showWinFigures(int balance) {
  UiManager* ui = _uiManager.get();
  if (!ui) return;
  setText(ui->levelCompHits, currentHits);
  setText(ui->levelCompreward, reward);
  setText(ui->levlCompTime, static_cast<int>(gameTime));
  setText(ui->levlCompTarget, targetCount);
  setText(ui->totalScoreVal, balance);
}

int GameManager::starsLit() const {
  const UiManager* ui = _uiManager.get();
  if (!ui) return 0;
  int stars = 0;
  for (std::size_t i = 0; i < ui->stars.size(); ++i)
    if (lit(ui->stars[i])) stars = static_cast<int>(i) + 1;
  return stars;
}

void GameManager::OnDelayComplete() {
  if (CharacterControl* player = CharacterControl::_instance; player && player->_self)
    player->_self->setTrigger("OnLevelComplete");
  if (_uiManager) show(_uiManager->levelComplete.get());
  popInResultStars();
}

// The scene-based flow opens the level after the one won, up to one past the
// last level; it is stored with the win's coins, not a moment later, so that
// leaving during the result page cannot keep one and lose the other.
void GameManager::advanceSceneFlowUnlock() {
  eng::PrefStore& prefs = eng::prefs();
  const int selected = std::min(prefs.getInt(storedKeys::SelectedLevel), levelTableSize);
  if (selected >= prefs.getInt(storedKeys::TotalUnlockedLevels))
    prefs.setInt(storedKeys::TotalUnlockedLevels, selected + 1);
}

void GameManager::popInResultStars() {
  if (!_uiManager) return;
  const auto& stars = _uiManager->levelCompleteStars;
  for (int i = 0; i < gotStars && i < static_cast<int>(stars.size()); ++i) {
    eng::Image* star = stars[static_cast<std::size_t>(i)].get();
    if (!star) continue;
    star->setEnabled(true);
    eng::scaleFrom(star->gameObject(), {.x = 0, .y = 0, .time = 0.5f, .delay = 2.0f + 0.1f * static_cast<float>(i),
                                        .ease = eng::EaseType::easeOutBack});
  }
}

// The skip is offered only on the newest unlocked level, never the last one.
void GameManager::OnLevelFail() {
  if (_state != gameState::playing) return;
  closeExitPopUpAccess();
  AudioManager::playEffect(&AudioManager::levelFial);
  if (RaceLink* race = RaceLink::_instance) race->holdFall();
  if (!RaceLink::racing() && ++LevelFailCount2 == lossesBeforeSkipOffer) {
    const int unlocked = StaticVariables::unlockedLevels;
    if (unlocked < levelTableSize && unlocked == StaticVariables::selectedLevel + 1)
      invoke("ShowSkipLevelPopUp", skipOfferDelay);
    LevelFailCount2 = 0;
  }
  if (_uiManager) hide(_uiManager->playAreaUi);
  showFailPage();
}

void GameManager::ShowSkipLevelPopUp() {
  if (SkipLevelPopUp) SkipLevelPopUp->setActive(true);
}

void GameManager::ShowLfPage() { showFailPage(); }

void GameManager::showFailPage() {
  _state = gameState::levelFailed;
  if (_uiManager) show(_uiManager->levelFail.get());
}

void GameManager::describe(nlohmann::json& out) const {
  out["state"] = gameStateName(_state);
  out["currentHits"] = currentHits;
  out["currentScore"] = currentScore;
  out["currentTargetCount"] = currentTargetCount;
  out["targetHits"] = targetHits;
  out["gotStars"] = gotStars;
}
