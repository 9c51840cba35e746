/*
 * Measures the physics world with a row of fighters, once for a step in which they all move and
 * once for a single linecast against a row at rest. Both build the same `FightLine`, whose
 * constructor creates the colliders and runs one engine frame before timing begins. After that the
 * step benchmark calls physics directly, without the rest of the engine's frame.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// Fighters standing along the fight line one unit apart, each a body
// capsule and six limb triggers; every frame they sway so that limbs come in
// and out of their neighbours' reach.
class FightLine {
 public:
  explicit FightLine(int fighters) {
    const glm::vec3 limbs[] = {{0.45f, 1.3f, 0}, {-0.45f, 1.3f, 0}, {0.4f, 0.4f, 0},
                               {-0.4f, 0.4f, 0}, {0.5f, 1.0f, 0},  {-0.5f, 1.0f, 0}};
    for (int i = 0; i < fighters; ++i) {
      eng::GameObject& f = eng::activeScene().createObject("Enemy" + std::to_string(i));
      f.setTag("Enemy");
      f.transform().setPosition({static_cast<float>(i), 0, 0});
      auto& body = f.addComponent<eng::CapsuleCollider>();
      body.radius = 0.3f;
      body.height = 1.8f;
      body.center = {0, 0.9f, 0};
      for (const glm::vec3& at : limbs) {
        eng::GameObject& limb = f.createChild("Limb");
        limb.transform().setLocalPosition(at);
        auto& box = limb.addComponent<eng::BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(0.15f);
      }
      fighters_.push_back(&f);
    }
    engine_.step(frame);
  }

  void sway(int tick) {
    for (std::size_t i = 0; i < fighters_.size(); ++i) {
      // Neighbours are one radian apart in phase, so the gap between them varies from about 0.76
      // to 1.24. The position is worked out from the index each time, not added up, so the row
      // never drifts.
      const float phase = static_cast<float>(tick) * 0.05f + static_cast<float>(i);
      fighters_[i]->transform().setPosition({static_cast<float>(i) + 0.25f * std::sin(phase), 0, 0});
    }
  }

 private:
  // Declared first, so it exists before the constructor body creates objects in the active scene.
  // The pointers below do not own the fighters.
  eng::Engine engine_;
  std::vector<eng::GameObject*> fighters_;
};

void physicsStep(benchmark::State& state) {
  const int fighters = static_cast<int>(state.range(0));
  FightLine line(fighters);
  int tick = 0;
  for (auto _ : state) {
    // Moving the fighters falls inside the timed loop, so its cost is part of the result.
    line.sway(++tick);
    eng::physics().step();
  }
  state.SetItemsProcessed(state.iterations() * fighters);
  // Read after the loop, so it describes the last step and is no average.
  state.counters["contacts"] = static_cast<double>(eng::physics().contactCount());
}
BENCHMARK(physicsStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void linecastAlongTheLine(benchmark::State& state) {
  const int fighters = static_cast<int>(state.range(0));
  FightLine line(fighters);
  // The ray stops at x = -0.5, short of the first capsule's side at -0.3 but within that fighter's
  // limb box, which spans -0.575 to -0.425.
  for (auto _ : state) benchmark::DoNotOptimize(eng::physics().linecast({-2, 1, 0}, {-0.5f, 1, 0}));
  state.SetItemsProcessed(state.iterations() * fighters);
}
BENCHMARK(linecastAlongTheLine)->Arg(10)->Arg(1000);

}  // namespace
