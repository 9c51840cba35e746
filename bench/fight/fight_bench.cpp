// Frames per second of the fight simulation: a normal level played by the
// bot, and arenas crowded with enemies to show the cost per enemy stays flat.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/memory_pref_store.h"
#include "fight/arena_content.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/player_bot.h"
#include "progress/static_variables.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

std::unique_ptr<eng::Engine> launch() {
  StaticVariables::reset();
  StaticVariables::tutoShown = "true";
  EnemyManager::demoCount = 0.0f;
  eng::EngineConfig config;
  config.prefs = std::make_unique<eng::MemoryPrefStore>();
  auto engine = std::make_unique<eng::Engine>(std::move(config));
  loadGameContent(contentDirectory());
  registerGameScenes(eng::scenes());
  return engine;
}

void openArena(eng::Engine& engine) {
  StaticVariables::selectedLevel = 0;
  eng::scenes().loadScene("SS_Level1");
  engine.step(frame);
  engine.step(frame);
}

// One whole fight of the first level, from the first frame to the win.
void normalLevel(benchmark::State& state) {
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = launch();
    openArena(*engine);
    PlayerBot bot(7);
    state.ResumeTiming();
    while (!GameManager::fightDecided()) {
      bot.beforeFrame();
      engine->step(frame);
      ++frames;
    }
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(normalLevel)->Unit(benchmark::kMillisecond);

// The first arena with one level of `count` enemies, half on each side.
ArenaContent crowded(int count) {
  ArenaContent content = arenaContent();
  LevelLayout& level = content.arenas[0].levels[0];
  const MarkerSettings sample = level.markers.front();
  level.markers.clear();
  for (int i = 0; i < count; ++i) {
    MarkerSettings m = sample;
    m._type = static_cast<enemyType>(i % enemyTypeCount);
    m.fromRight = i % 2 == 0;
    m.withWeapon = i % 3 == 0;
    level.markers.push_back(m);
  }
  return content;
}

// The crowd is spawned, then set at its waiting places along the street, as
// it stands once it has walked there; ten seconds of the fight then run, the
// selected enemy attacking an idle fighter and the rest following him.
void crowdedLevel(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto engine = launch();
  const ArenaContent normal = arenaContent();
  setArenaContent(crowded(count));
  openArena(*engine);
  while (EnemyManager::_instance->_enemies.size() < static_cast<std::size_t>(count)) engine->step(frame);
  const float px = CharacterControl::_instance->transform().position().x;
  for (const auto& e : EnemyManager::_instance->_enemies) {
    glm::vec3 p = e->transform().position();
    p.x = e->fromLeft ? px - e->distance : px + e->distance;
    e->transform().setPosition(p);
  }
  long frames = 0;
  for (auto _ : state) {
    engine->step(frame);
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["enemies"] = static_cast<double>(EnemyManager::_instance->_enemies.size());
  state.SetComplexityN(count);
  engine.reset();
  setArenaContent(normal);
}
BENCHMARK(crowdedLevel)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(600)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
