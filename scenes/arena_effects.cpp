/*
 * Builds the templates for the flashes of blows and for the floating score text. One shared spike
 * mesh is repeated round a ball to make a single combined flare, and used again for each shard.
 * The root and its shard children each get a mesh, an additive material and a BurstEffect holding
 * their growth and lifetime. Nothing is placed or animated here: the prefabs only carry settings,
 * and buildArenaEffects hands over all four at once.
 */
#include "scenes/arena_effects.h"

#include <memory>
#include <string>

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/look/impact.h"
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

// A long four-sided spike of light along y, its middle the widest, seen
// from either side.
eng::Mesh spikeShape() {
  eng::Mesh m;
  m.name = "Spike";
  m.positions = {{0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f},
                 {0.0f, -0.5f, 0.0f}};
  for (const glm::vec3& p : m.positions) m.normals.push_back(glm::normalize(p));
  m.uvs.assign(m.positions.size(), glm::vec2{0.5f});
  // Vertex 0 is the top, 1 to 4 the waist and 5 the bottom. The % 4 closes the waist: k = 3 gives
  // a = 4, b = 1. Each face is listed in both windings, so it survives back-face culling.
  for (std::uint32_t k = 0; k < 4; ++k) {
    const std::uint32_t a = 1 + k, b = 1 + (k + 1) % 4;
    for (std::uint32_t i : {0u, a, b, 0u, b, a, 5u, b, a, 5u, a, b}) m.indices.push_back(i);
  }
  return m;
}

std::shared_ptr<const eng::Mesh> spike() {
  static const auto made = std::make_shared<const eng::Mesh>(spikeShape());
  return made;
}

// The heart of a blow: a ball of light with rays all round it in the
// picture's plane, and for the finishing blow a ring of light as well.
std::shared_ptr<const eng::Mesh> flare(const std::string& name, int rays, bool ring) {
  using Part = std::pair<std::shared_ptr<const eng::Mesh>, glm::mat4>;
  std::vector<Part> parts{{eng::primitiveMesh(eng::Primitive::sphere), glm::mat4{1.0f}}};
  for (int i = 0; i < rays; ++i) {
    // The half step keeps rays off the vertical: with 8 rays the first stands at 22.5 degrees. An
    // even count keeps long and short alternating where the circle closes.
    const float turn = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(rays);
    const float reach = i % 2 == 0 ? 1.6f : 1.1f;  // long and short rays in turn
    glm::mat4 m = glm::rotate(glm::mat4{1.0f}, turn, {0.0f, 0.0f, 1.0f});
    // A spike is centred on its origin, so half its reach puts the inner tip at the flare's centre
    // and the outer tip at `reach`.
    m = glm::translate(m, {0.0f, reach * 0.5f, 0.0f});
    parts.emplace_back(spike(), glm::scale(m, {0.12f, reach, 0.12f}));
  }
  if (ring)
    for (int i = 0; i < 16; ++i) {
      const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
      glm::mat4 m = glm::rotate(glm::mat4{1.0f}, turn, {0.0f, 0.0f, 1.0f});
      m = glm::translate(m, {0.0f, 1.25f, 0.0f});
      // The quarter turn lays the spike along the circle. At radius 1.25 the centres are about
      // 0.49 apart, so a length of 0.55 makes neighbouring tips overlap.
      parts.emplace_back(spike(), glm::scale(glm::rotate(m, 1.5708f, {0.0f, 0.0f, 1.0f}), {0.08f, 0.55f, 0.08f}));
    }
  return eng::combineMeshes(name, parts);
}

void puff(eng::GameObject& object, std::shared_ptr<const eng::Mesh> shape, float size,
          const std::shared_ptr<eng::Material>& material, float growTo, float lifetime) {
  object.transform().setLocalScale(glm::vec3{size});
  object.addComponent<eng::MeshFilter>().mesh = std::move(shape);
  object.addComponent<eng::MeshRenderer>().sharedMaterial = material;
  auto& burst = object.addComponent<BurstEffect>();
  burst.growTo = growTo;
  burst.lifetime = lifetime;
}

// A flare with shards flung around it; the camera feels it by `shake`.
eng::Prefab burst(const char* name, glm::vec4 core, glm::vec4 shards, float size, int shardCount, float lifetime,
                  float shake) {
  eng::Prefab p = eng::Prefab::create(name);
  // The shard count alone picks the finishing look: 6 gives 12 rays, the ring and the longer
  // reach, while 3 gives 8 rays and no ring.
  const bool finishing = shardCount > 4;
  puff(p.root(), flare(std::string(name) + "Flare", finishing ? 12 : 8, finishing), size,
       glow(std::string(name) + "Core", core), 2.2f, lifetime);
  auto& impact = p.root().addComponent<eng::Impact>();
  impact.shake = shake;
  impact.reach = finishing ? 0.9f : 0.5f;
  const auto shardLook = glow(std::string(name) + "Shard", shards);
  for (int i = 0; i < shardCount; ++i) {
    eng::GameObject& s = p.root().createChild("Shard");
    s.transform().setLocalEulerAngles({0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(shardCount)});
    puff(s, spike(), 0.35f, shardLook, 3.0f, lifetime * 0.8f);
    // Must follow puff, which has just set a uniform 0.35. The root's scale multiplies this one:
    // under HitSpark's 0.2 a shard starts 0.18 long.
    s.transform().setLocalScale({0.15f, 0.9f, 0.15f});
  }
  return p;
}

eng::Prefab scoreText() {
  eng::Prefab p = eng::Prefab::create("ScorePopUp");
  auto& text = p.root().addComponent<eng::TextMesh>();
  text.color = {1.0f, 0.86f, 0.2f, 1.0f};
  text.characterSize = 0.4f;  // readable on a phone
  p.root().addComponent<ScoreParticle>();
  return p;
}

}  // namespace

// The order must match the fields of ArenaEffects. All four are prefabs, so swapping two would
// still compile and show the wrong effect.
ArenaEffects buildArenaEffects() {
  return {
      burst("PlayerStruck", {1.0f, 0.15f, 0.1f, 0.8f}, {1.0f, 0.4f, 0.2f, 0.9f}, 0.25f, 3, 0.35f, 0.06f),
      burst("HitSpark", {1.0f, 0.95f, 0.6f, 0.8f}, {1.0f, 1.0f, 1.0f, 0.9f}, 0.2f, 3, 0.3f, 0.04f),
      burst("FinisherBlast", {1.0f, 0.55f, 0.05f, 0.85f}, {1.0f, 0.9f, 0.3f, 0.95f}, 0.45f, 6, 0.6f, 0.16f),
      scoreText(),
  };
}
