#include "ads/game_configs.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

GameConfigs* GameConfigs::mee = nullptr;

void GameConfigs::bindMethods(eng::Methods<GameConfigs>& m) { m.add("LoadMenu", &GameConfigs::LoadMenu); }

// A second broker (the first scene entered again) gives way to the one that
// already lives across loads, which leads on to the menu again.
void GameConfigs::onCreate() {
  if (mee) {
    mee->invoke("LoadMenu", mee->menuDelay);
    eng::destroy(gameObject());
    return;
  }
  mee = this;
}

// Kept from its first frame on rather than while its scene wakes up, so the
// scene's other objects all wake before this one leaves it. One made among
// the kept objects (a replay resuming a run) has led to the menu already.
void GameConfigs::start() {
  if (mee != this) return;
  eng::Engine& engine = eng::Engine::current();
  if (gameObject().scene() == &engine.persistentScene()) return;
  engine.keepAcrossLoads(gameObject());
  invoke("LoadMenu", menuDelay);
}

void GameConfigs::onDestroy() {
  if (mee == this) mee = nullptr;
}

void GameConfigs::describe(nlohmann::json& out) const { out["requests"] = requests; }

void GameConfigs::showAd(std::string_view placement) { requests.push_back("ad " + std::string(placement)); }

void GameConfigs::showAdIfAny(std::string_view placement) {
  if (mee) mee->showAd(placement);
}

void GameConfigs::moreGames() { requests.emplace_back("more games"); }

// Straight to the menu: the loading screen has nothing to show yet.
void GameConfigs::LoadMenu() { eng::scenes().loadScene("NewMenu"); }
