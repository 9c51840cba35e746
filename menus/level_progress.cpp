#include "menus/level_progress.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/math/random.h"

std::optional<std::string> LevelProgress::loadLevelName;

namespace {

const char* const fallbackScene = "NewMenu";

// A target that names no scene would leave the player on this screen for
// good; the menu is the safe way back.
std::string loadableScene(const std::string& wanted) {
  if (eng::scenes().hasScene(wanted)) return wanted;
  std::cerr << "Loading: no scene named \"" << wanted << "\"; going to \"" << fallbackScene << "\" instead\n";
  return fallbackScene;
}

// The bar gives the last fifth of a load at once, so the screen never lingers
// on an almost full bar while the new scene wakes up.
float fillFor(float progress) { return progress < 0.8f ? progress : 1.0f; }

std::string captionFor(float fill) { return "Loading " + std::to_string(static_cast<int>(fill * 100.0f)) + "%"; }

}  // namespace

void LevelProgress::start() {
  showRandomBackground();
  showRandomMessage();
  eng::time().setTimeScale(1.0f);
  if (!loadLevelName) loadLevelName = fallbackScene;
  if (ProgressBar) ProgressBar->setFillAmount(0.0f);
  startRoutine(LoadLevel(*loadLevelName));
}

void LevelProgress::showRandomBackground() {
  if (_images.empty() || !loadingBG) return;
  const int i = eng::random().range(0, static_cast<int>(_images.size()));
  loadingBG->sprite = _images[static_cast<std::size_t>(i)];
}

void LevelProgress::showRandomMessage() {
  if (textDisplay.empty()) return;
  const int j = eng::random().range(0, static_cast<int>(textDisplay.size()));
  if (const eng::Ref<eng::GameObject>& message = textDisplay[static_cast<std::size_t>(j)]) message->setActive(true);
}

eng::Routine LevelProgress::LoadLevel(std::string Level) {
  async = eng::scenes().loadSceneAsync(loadableScene(Level));
  while (!async->isDone()) co_await eng::nextFrame();
}

void LevelProgress::update() {
  if (!async) return;
  const float fill = fillFor(async->progress());
  if (ProgressBar) ProgressBar->setFillAmount(fill);
  if (loadingText) loadingText->text = captionFor(ProgressBar ? ProgressBar->fillAmount() : fill);
}

void LevelProgress::describe(nlohmann::json& out) const {
  out["loadLevelName"] = loadLevelName ? nlohmann::json(*loadLevelName) : nlohmann::json();
  out["progress"] = async ? nlohmann::json(async->progress()) : nlohmann::json();
}
