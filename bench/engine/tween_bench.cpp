#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

// Every allocation of this program is counted, so a benchmark can tell that
// its frames allocate nothing. Kept out of line: inlined, the compiler sees
// malloc and free paired with new and delete and warns.
namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Sink : public eng::Behaviour<Sink> {
 public:
  float total = 0.0f;
  void take(float v) { total += v; }
  static void bindMethods(eng::Methods<Sink>& m) { m.add("take", &Sink::take); }
};

std::vector<eng::GameObject*> makeObjects(int count) {
  std::vector<eng::GameObject*> objects;
  objects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = eng::activeScene().createObject("Tweened");
    o.addComponent<Sink>();
    objects.push_back(&o);
  }
  return objects;
}

void countPerTween(benchmark::State& state) {
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// Runs frames of an engine whose only work is the running tweens; reports
// the time per tween per frame and the allocations per frame.
void runFrames(benchmark::State& state, eng::Engine& engine) {
  for (int i = 0; i < 10; ++i) engine.step(kFrame);
  const std::size_t before = allocations;
  for (auto _ : state) engine.step(kFrame);
  const double perFrame = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
  countPerTween(state);
  state.counters["allocs_per_frame"] = perFrame;
  if (perFrame > 0.0) state.SkipWithError("frames allocated memory");
}

void BM_TweenValueFrame(benchmark::State& state) {
  eng::Engine engine;
  for (eng::GameObject* o : makeObjects(static_cast<int>(state.range(0))))
    eng::valueTo(*o, {.from = 0, .to = 1, .loop = eng::LoopType::pingPong, .onUpdate = "take"});
  runFrames(state, engine);
}
BENCHMARK(BM_TweenValueFrame)->Arg(1024)->Arg(65536);

void BM_TweenMoveFrame(benchmark::State& state) {
  eng::Engine engine;
  float x = 0.0f;
  for (eng::GameObject* o : makeObjects(static_cast<int>(state.range(0))))
    eng::moveTo(*o, {.x = x += 0.001f, .y = 2, .z = 3, .loop = eng::LoopType::pingPong});
  runFrames(state, engine);
}
BENCHMARK(BM_TweenMoveFrame)->Arg(1024)->Arg(65536);

// What the hardware allows: the same ping-pong runs with the same ease as a
// plain structure-of-arrays loop, with no engine, objects or callbacks.
void BM_TweenReferenceFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<float> start(n, 0.0f), change(n), duration(n, 1.0f), out(n, 0.0f);
  std::vector<double> elapsed(n, 0.0);
  std::vector<eng::EaseType> ease(n, eng::EaseType::easeOutExpo);
  for (std::size_t i = 0; i < n; ++i) change[i] = 0.001f * static_cast<float>(i);
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) {
      elapsed[i] += kFrame;
      const double x = elapsed[i] / duration[i];
      const double c = x - 2.0 * std::floor(x * 0.5);
      const float t = static_cast<float>(c <= 1.0 ? c : 2.0 - c);
      out[i] = start[i] + change[i] * eng::ease(ease[i], t);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  countPerTween(state);
}
BENCHMARK(BM_TweenReferenceFrame)->Arg(1024)->Arg(65536);

// The whole life of a tween that lasts one frame: the call, its start (the
// check against a running one of its kind included), one step and its end.
template <class Start>
void startAndEnd(benchmark::State& state, Start start) {
  constexpr int kBatch = 1000;
  eng::Engine engine;
  const std::vector<eng::GameObject*> objects = makeObjects(kBatch);
  for (auto _ : state) {
    for (eng::GameObject* o : objects) start(*o);
    engine.step(kFrame);
  }
  state.counters["per_tween"] =
      benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TweenStartMove(benchmark::State& state) {
  startAndEnd(state, [](eng::GameObject& o) { eng::moveTo(o, {.x = 1, .time = kFrame * 0.5f}); });
}
BENCHMARK(BM_TweenStartMove);

void BM_TweenStartValue(benchmark::State& state) {
  startAndEnd(state, [](eng::GameObject& o) { eng::valueTo(o, {.time = kFrame * 0.5f, .onUpdate = "take"}); });
}
BENCHMARK(BM_TweenStartValue);

}  // namespace
