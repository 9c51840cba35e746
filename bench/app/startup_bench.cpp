#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "app/runner/game_session.h"

extern char** environ;

namespace {

// One launch of the game with `args`, its output thrown away; wall time,
// since the work is the child's.
void launch(benchmark::State& state, std::vector<const char*> args) {
  args.insert(args.begin(), SWIPEBRAWL_GAME);
  args.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, args[0], &quiet, nullptr, const_cast<char* const*>(args.data()), environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}

// What loading the program costs: the yardstick for the game's own start-up.
void BM_StartupHelp(benchmark::State& state) { launch(state, {"--help"}); }
BENCHMARK(BM_StartupHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

// A headless arena run of one frame: program load plus the game's start-up
// work (content, stored progress, the arena built, its first frame).
void BM_StartupHeadlessArenaFrame(benchmark::State& state) {
  launch(state, {"--headless", "--prefs", ":memory:", "--scene", "SS_Level1", "--frames", "1"});
}
BENCHMARK(BM_StartupHeadlessArenaFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's own start-up work alone, in this process. The fighters' and
// props' meshes are made once a process, so after the first session this
// leaves their making out; the launch above counts it.
void BM_StartupSessionFirstFrame(benchmark::State& state) {
  RunOptions options;
  options.headless = true;
  options.prefs = ":memory:";
  options.scene = "SS_Level1";
  for (auto _ : state) {
    GameSession session(options);
    session.frame(options.dt);
    benchmark::DoNotOptimize(session.loopTime());
  }
}
BENCHMARK(BM_StartupSessionFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
