#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

// A typical small per-frame behaviour: turns its object a little each frame.
class Spinner : public eng::Behaviour<Spinner> {
 public:
  float degreesPerSecond = 90.0f;
  void update() override { transform().rotate({0.0f, degreesPerSecond * eng::time().deltaTime(), 0.0f}); }
};

void oneFrame(benchmark::State& state) {
  eng::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = engine.activeScene().createObject("Spinner" + std::to_string(i));
    o.addComponent<Spinner>();
  }
  engine.step(1.0f / 60);  // the start hooks
  for (auto _ : state) engine.step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

// The frame loop with 1,000 active objects, each with one updating component.
BENCHMARK(oneFrame)->Arg(1000);
