/*
 * Times `Animator::update` for one and for a hundred rigs that share a single controller. The
 * setup builds the bone objects, attaches a method for the clip events to reach and an animator,
 * then runs one engine frame before timing starts. The timed loop calls the animators directly
 * instead of stepping the engine, so the rest of a frame stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// A rig of fifteen bones with an idle loop and a kick, turned at every bone.
std::shared_ptr<const eng::AnimatorController> rigController(const std::vector<std::string>& bones) {
  auto idle = std::make_shared<eng::AnimationClip>("Idle", 1.0f, true);
  auto kick = std::make_shared<eng::AnimationClip>("Kick", 0.5f, false);
  for (std::size_t b = 0; b < bones.size(); ++b) {
    // Bone 0 swings 10 degrees and bone 14 swings 24, so no two bones share the same curve values.
    const float swing = 10.0f + static_cast<float>(b);
    idle->addCurve(bones[b], eng::AnimatedProperty::localEulerAngles,
                   {{0.0f, {0, 0, 0}}, {0.5f, {swing, 0, 0}}, {1.0f, {0, 0, 0}}});
    kick->addCurve(bones[b], eng::AnimatedProperty::localEulerAngles,
                   {{0.0f, {0, 0, 0}}, {0.2f, {0, swing, 0}}, {0.35f, {swing, swing, 0}}, {0.5f, {0, 0, 0}}});
  }
  // Keyed at 0 and 1 only, this curve cannot share the key times of the fifteen rotation curves,
  // so it is located separately.
  idle->addCurve(bones[0], eng::AnimatedProperty::localPosition, {{0.0f, {0, 1, 0}}, {1.0f, {0, 1, 0}}});
  kick->addEvent(0.1f, "OnPunch").addEvent(0.4f, "OnPunch");
  auto c = std::make_shared<eng::AnimatorController>("Fighter");
  c->addTrigger("Hit").addState("Idle", idle).addState("Kick", kick);
  c->addTransition("Idle", "Kick").when("Hit").duration(0.1f);
  c->addTransition("Kick", "Idle").exitTime(1.0f).duration(0.1f);
  return c;
}

class Punches : public eng::Behaviour<Punches> {
 public:
  int count = 0;
  void OnPunch() { ++count; }
  static void bindMethods(eng::Methods<Punches>& m) { m.add("OnPunch", &Punches::OnPunch); }
};

void animatorUpdate(benchmark::State& state) {
  const int rigs = static_cast<int>(state.range(0));
  eng::Engine engine;
  std::vector<std::string> bones;
  for (const char* limb : {"Spine", "ArmL", "ArmR", "LegL", "LegR"}) {
    std::string path = std::string("Hips/") + limb;
    for (int joint = 0; joint < 3; ++joint) {
      bones.push_back(path);
      path += "/J" + std::to_string(joint);
    }
  }
  const auto controller = rigController(bones);
  std::vector<eng::Animator*> animators;
  for (int r = 0; r < rigs; ++r) {
    eng::GameObject& rig = eng::activeScene().createObject("Rig");
    for (const std::string& bone : bones) {
      const std::size_t cut = bone.rfind('/');
      // Works because `bones` lists parents before children: "Hips/Spine/J0" looks up
      // "Hips/Spine", which the pass before created. Only the first bone finds no parent, and that
      // is when "Hips" is made; any other order would hang bones under a wrong object.
      eng::GameObject* parent = cut == std::string::npos ? &rig : rig.find(bone.substr(0, cut));
      if (!parent) parent = &rig.createChild("Hips");
      parent->createChild(bone.substr(cut + 1));
    }
    rig.addComponent<Punches>();
    auto& a = rig.addComponent<eng::Animator>();
    a.controller = controller;
    animators.push_back(&a);
  }
  engine.step(frame);
  int tick = 0;
  for (auto _ : state) {
    // Every 45 frames of 1/60 s is 0.75 s, longer than the 0.5 s kick and a 0.1 s blend together.
    if (++tick % 45 == 0)
      for (eng::Animator* a : animators) a->setTrigger("Hit");
    for (eng::Animator* a : animators) a->update();
  }
  state.SetItemsProcessed(state.iterations() * rigs);
}
BENCHMARK(animatorUpdate)->Arg(1)->Arg(100);

}  // namespace
