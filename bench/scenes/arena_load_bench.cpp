// An arena loaded through the loading screen, a frame at a time: how many
// frames the screen shows and how long the longest of them takes. A long
// frame is what makes the spinner stutter. The first load of a run also
// makes the shared meshes and pictures; later loads find them made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/memory_pref_store.h"
#include "menus/level_progress.h"
#include "progress/static_variables.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

struct LoadFigures {
  int frames = 0;
  double longestMs = 0.0;  // the longest frame while the loading screen shows
  double switchMs = 0.0;   // the frame that builds the last piece and switches
};

LoadFigures loadThroughLoadingScreen(const std::string& arena) {
  StaticVariables::reset();
  eng::EngineConfig config;
  config.prefs = std::make_unique<eng::MemoryPrefStore>();
  eng::Engine engine(std::move(config));
  loadGameContent(contentDirectory());
  registerGameScenes(eng::scenes());
  LevelProgress::loadLevelName = arena;
  eng::scenes().loadScene("Loading");
  engine.step(frame);
  LoadFigures figures;
  while (eng::scenes().currentSceneName() != arena) {
    const auto start = std::chrono::steady_clock::now();
    engine.step(frame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++figures.frames;
    if (eng::scenes().currentSceneName() == arena)
      figures.switchMs = ms;
    else
      figures.longestMs = std::max(figures.longestMs, ms);
  }
  return figures;
}

void report(benchmark::State& state, const std::string& arena, const char* which, const LoadFigures& f) {
  state.counters[std::string(which) + "_frames"] = f.frames;
  state.counters[std::string(which) + "_longest_ms"] = f.longestMs;
  state.counters[std::string(which) + "_switch_ms"] = f.switchMs;
  std::cerr << arena << " (" << which << "): " << f.frames << " loading frames, the longest " << f.longestMs
            << " ms, the switching frame " << f.switchMs << " ms\n";
}

void arenaLoad(benchmark::State& state) {
  const std::string arena = "SS_Level" + std::to_string(state.range(0));
  LoadFigures first, last;
  bool firstDone = false;
  for (auto _ : state) {
    last = loadThroughLoadingScreen(arena);
    if (!firstDone) first = last;
    firstDone = true;
  }
  report(state, arena, "first", first);
  report(state, arena, "later", last);
}

}  // namespace

BENCHMARK(arenaLoad)->DenseRange(1, 4)->Iterations(5)->Unit(benchmark::kMillisecond);
