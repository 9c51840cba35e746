#include "fight/ui_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <climits>
#include <string>

#include "audio/sound_switch.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe_ui.h"
#include "engine/ui/text.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "progress/static_variables.h"
#include "uianim/for_menu_animations.h"
#include "uianim/number_count.h"

using eng::ui::setActive;

namespace {

void switchImage(const eng::Ref<eng::Image>& image, bool enabled) {
  if (image) image->setEnabled(enabled);
}

// Counts a figure from `from` to `to` if it counts; it shows `to` either way.
void countUp(const eng::Ref<eng::Text>& figure, int from, int to, float delay) {
  if (!figure) return;
  figure->text = std::to_string(to);
  if (NumberCount* count = figure->gameObject().getComponent<NumberCount>()) count->count(from, to, delay, 1.0f);
}

}  // namespace

void UiManager::bindMethods(eng::Methods<UiManager>& m) { m.add("OnSoundClick", &UiManager::OnSoundClick); }

// Every fight opens on a clean HUD: no result page, no stars, an empty bar,
// and the sound as the player left it in this run.
void UiManager::start() {
  if (levelComplete) levelComplete->gameObject().setActive(false);
  if (levelFail) levelFail->gameObject().setActive(false);
  setActive(playAreaUi, true);
  for (const auto& star : stars) switchImage(star, false);
  for (const auto& star : levelCompleteStars) switchImage(star, false);
  if (scoreBarDown) scoreBarDown->setFillAmount(0.0f);
  setActive(storyUi, false);
  showSound(soundSwitch::apply());
}

void UiManager::update() {
  const GameManager* gm = GameManager::_instance;
  if (!gm) return;
  show(score, "", gm->currentScore, scoreLine_);
  show(hits, "Hits :  ", gm->currentHits, hitsLine_);
  show(target, "Target :  ", gm->currentTargetCount, targetLine_);
  showEnemyHealth();
  caption(playerHealthText, "HEALTH  ", playerHealth, playerLine_);
  caption(enemyHealthText, "ENEMY  ", enemyHealth, enemyLine_);
  showEarnings(*gm);
}

// A fight frame's figures mostly stand still: a line's string is built again
// only when its figure moves, and written only where the text reads otherwise.
void UiManager::show(const eng::Ref<eng::Text>& text, const char* label, int figure, Line& line) {
  if (!text) return;
  if (line.text.empty() || figure != line.figure) {
    line.figure = figure;
    line.text = label + std::to_string(figure);
  }
  if (text->text != line.text) text->text = line.text;
}

// A bar's caption with the health it shows, in whole points.
void UiManager::caption(const eng::Ref<eng::Text>& text, const char* label, const eng::Ref<eng::Image>& bar,
                        Line& line) {
  if (bar) show(text, label, static_cast<int>(std::lround(bar->fillAmount() * 100.0f)), line);
}

// The balance line keeps the figure the referee wrote there; it only climbs to it.
void UiManager::showEarnings(const GameManager& gm) {
  if (earningsShown_ || !levelComplete || !levelComplete->gameObject().activeInHierarchy()) return;
  earningsShown_ = true;
  const int earned = static_cast<int>(std::clamp(static_cast<long long>(gm.currentScore) + gm.reward, 0LL,
                                                 static_cast<long long>(INT_MAX)));
  countUp(levelCompEarned, 0, earned, 0.6f);
  int balance = 0;
  if (!totalScoreVal) return;
  const std::string& shown = totalScoreVal->text;
  if (std::from_chars(shown.data(), shown.data() + shown.size(), balance).ec != std::errc()) return;
  countUp(totalScoreVal, balance >= earned ? balance - earned : 0, balance, 1.8f);
}

void UiManager::showEnemyHealth() {
  const EnemyManager* roster = EnemyManager::_instance;
  const EnemyCharacter* enemy = roster ? roster->selectedEnemy.get() : nullptr;
  const bool shown = enemy && enemy->healthVal > 0.0f;
  setActive(enemyHealthBar, shown);
  if (shown && enemyHealth) enemyHealth->setFillAmount(enemy->healthVal / 100.0f);
}

void UiManager::OnSoundClick() { showSound(soundSwitch::toggle()); }

void UiManager::showSound(bool muted) {
  if (soundTarget) soundTarget->sprite = muted ? soundOn : soundOff;
}
