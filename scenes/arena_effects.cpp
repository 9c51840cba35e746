#include "scenes/arena_effects.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/look/text_mesh.h"
#include "fight/burst_effect.h"
#include "fight/score_particle.h"

namespace {

std::shared_ptr<eng::Material> glow(const std::string& name, glm::vec4 color) {
  auto m = std::make_shared<eng::Material>();
  m->name = name;
  // Sparks add their light to what is behind them and ignore the lamps.
  m->shader = "Transparent/Additive Unlit";
  m->color = color;
  return m;
}

void puff(eng::GameObject& object, eng::Primitive shape, float size, const std::shared_ptr<eng::Material>& material,
          float growTo, float lifetime) {
  object.transform().setLocalScale(glm::vec3{size});
  object.addComponent<eng::MeshFilter>().mesh = eng::primitiveMesh(shape);
  object.addComponent<eng::MeshRenderer>().sharedMaterial = material;
  auto& burst = object.addComponent<BurstEffect>();
  burst.growTo = growTo;
  burst.lifetime = lifetime;
}

// A ball of light with shards flung around it.
eng::Prefab burst(const char* name, glm::vec4 core, glm::vec4 shards, float size, int shardCount, float lifetime) {
  eng::Prefab p = eng::Prefab::create(name);
  puff(p.root(), eng::Primitive::sphere, size, glow(std::string(name) + "Core", core), 2.2f, lifetime);
  const auto shardLook = glow(std::string(name) + "Shard", shards);
  for (int i = 0; i < shardCount; ++i) {
    eng::GameObject& s = p.root().createChild("Shard");
    s.transform().setLocalEulerAngles({0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(shardCount)});
    puff(s, eng::Primitive::cube, 0.35f, shardLook, 3.0f, lifetime * 0.8f);
    s.transform().setLocalScale({0.15f, 0.9f, 0.15f});
  }
  return p;
}

eng::Prefab scoreText() {
  eng::Prefab p = eng::Prefab::create("ScorePopUp");
  auto& text = p.root().addComponent<eng::TextMesh>();
  text.color = {1.0f, 0.86f, 0.2f, 1.0f};
  text.characterSize = 0.28f;
  p.root().addComponent<ScoreParticle>();
  return p;
}

}  // namespace

ArenaEffects buildArenaEffects() {
  return {
      burst("PlayerStruck", {1.0f, 0.15f, 0.1f, 0.8f}, {1.0f, 0.4f, 0.2f, 0.9f}, 0.25f, 3, 0.35f),
      burst("HitSpark", {1.0f, 0.95f, 0.6f, 0.8f}, {1.0f, 1.0f, 1.0f, 0.9f}, 0.2f, 3, 0.3f),
      burst("FinisherBlast", {1.0f, 0.55f, 0.05f, 0.85f}, {1.0f, 0.9f, 0.3f, 0.95f}, 0.45f, 6, 0.6f),
      scoreText(),
  };
}
