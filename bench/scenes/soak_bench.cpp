// A long session in one process: 1,000 fights played by the bot across the
// arenas, each followed by a visit to the menu, every move through the
// loading screen. Resident memory is read at the start, the middle and the
// end; a session that keeps something per fight shows it as growth.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/memory_pref_store.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/game_state.h"
#include "fight/player_bot.h"
#include "menus/level_progress.h"
#include "progress/level_table.h"
#include "progress/player_prefs_strings.h"
#include "progress/static_variables.h"
#include "progress/unlock_setter.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;
constexpr int fights = 1000;
constexpr int longestFightFrames = 180 * 60;

double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void goTo(eng::Engine& engine, const std::string& scene) {
  LevelProgress::loadLevelName = scene;
  eng::scenes().loadScene("Loading");
  while (eng::scenes().currentSceneName() != scene) engine.step(frame);
}

// True when the bot won.
bool fight(eng::Engine& engine, PlayerBot& bot, int level) {
  StaticVariables::selectedLevel = level;
  goTo(engine, "SS_Level" + std::to_string(level / levelsPerTheme + 1));
  for (int i = 0; i < longestFightFrames && !GameManager::fightDecided(); ++i) {
    bot.beforeFrame();
    engine.step(frame);
  }
  const bool won = GameManager::_instance && GameManager::_instance->_state == gameState::levelCompleted;
  // The result page's entrance, then away to the menu for a moment.
  for (int i = 0; i < 120; ++i) engine.step(frame);
  goTo(engine, "NewMenu");
  for (int i = 0; i < 30; ++i) engine.step(frame);
  return won;
}

void soak(benchmark::State& state) {
  for (auto _ : state) {
    StaticVariables::reset();
    EnemyManager::demoCount = 0.0f;
    eng::EngineConfig config;
    config.prefs = std::make_unique<eng::MemoryPrefStore>();
    eng::Engine engine(std::move(config));
    loadGameContent(contentDirectory());
    registerGameScenes(eng::scenes());
    UnlockSetter::applyFirstRunValues();
    eng::prefs().setString(prefKey(playerprefsStrings::tutoComplete), "true");
    UnlockSetter::loadStoredValues();
    PlayerBot bot(7);
    const double start = residentMegabytes();
    double middle = 0.0;
    int wins = 0;
    for (int n = 0; n < fights; ++n) {
      wins += fight(engine, bot, n % levelTableSize) ? 1 : 0;
      if (n + 1 == fights / 2) middle = residentMegabytes();
    }
    const double end = residentMegabytes();
    state.counters["rss_start_MB"] = start;
    state.counters["rss_middle_MB"] = middle;
    state.counters["rss_end_MB"] = end;
    state.counters["wins"] = wins;
    state.counters["end_vs_middle_pct"] = 100.0 * (end - middle) / middle;
    std::cerr << "soak: " << fights << " fights (" << wins << " won), resident memory " << start << " MB at the start, " << middle
              << " MB in the middle, " << end << " MB at the end\n";
  }
}

}  // namespace

BENCHMARK(soak)->Iterations(1)->Unit(benchmark::kSecond);
