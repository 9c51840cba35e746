// The menu stage's frame against a fight's, as the headless game plays them:
// the same short frames, the menu stage with its intro already seen and the
// first arena with its tutorial done and nobody at the controls. Both run in
// one process, one after the other; the menu stage's counter "overFight" is
// its CPU time per frame over the fight's of the same repetition. Nothing
// fights on the menu stage, so it should cost a small part of a fight.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/runner/game_session.h"

namespace {

constexpr float kFrame = 0.0003f;  // short frames: a minute of play is all fight
constexpr int kWarmUp = 2000;
constexpr int kFrames = 100000;

RunOptions sceneOptions(const char* scene) {
  RunOptions options;
  options.headless = true;
  options.prefs = ":memory:";
  options.dt = kFrame;
  options.scene = scene;
  options.level = 0;
  options.prefStrings = {{"IntroTextShown", "true"}, {"tutoComplete", "true"}};
  return options;
}

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds per frame of the scene, once it has settled.
double perFrame(const char* scene) {
  GameSession session(sceneOptions(scene));
  for (int i = 0; i < kWarmUp; ++i) session.frame(kFrame);
  const double start = cpuSeconds();
  for (int i = 0; i < kFrames; ++i) session.frame(kFrame);
  return (cpuSeconds() - start) / kFrames;
}

void menuStageOverFight(benchmark::State& state) {
  double menu = 0.0;
  double fight = 0.0;
  for (auto _ : state) {
    menu = perFrame("Menu");
    fight = perFrame("SS_Level1");
  }
  state.counters["menuUs"] = menu * 1e6;
  state.counters["fightUs"] = fight * 1e6;
  state.counters["overFight"] = fight > 0.0 ? menu / fight : 0.0;
}
BENCHMARK(menuStageOverFight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
