#include "scenes/arena_stage.h"

#include <iterator>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/light.h"
#include "engine/look/mesh_filter.h"
#include "fight/arena_content.h"
#include "scenes/arena_dressing.h"
#include "scenes/arena_rig.h"
#include "scenes/art.h"

namespace {

glm::vec4 shade(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void floor(eng::GameObject& stage, const ArenaSpec& arena) {
  auto tiles = rig::material(arena.scene + "Floor", glm::vec4{1.0f});
  tiles->mainTexture = art::pattern(arena.scene + "FloorTiles", arena.look.floorA, arena.look.floorB, 8, true);
  for (int i = -4; i < 4; ++i)
    for (int j = 0; j < 2; ++j)
      rig::mesh(stage, "Floor", eng::Primitive::plane,
                {10.0f * static_cast<float>(i) + 5.0f, 0.0f, 10.0f * static_cast<float>(j) - 4.0f}, glm::vec3{1.0f},
                tiles);
}

// On a rooftop the wall is a parapet, low enough to show the city behind.
void walls(eng::GameObject& stage, const ArenaSpec& arena) {
  const float h = arena.look.night ? 1.2f : 6.0f;
  auto wall = rig::material(arena.scene + "Wall", glm::vec4{1.0f});
  wall->mainTexture = art::bricks(arena.scene + "Bricks", arena.look.wall, shade(arena.look.wall, 0.55f));
  // Where the place opens onto water or a skyline the wall is drawn lower.
  const float drawn = dressing::drawnWallHeight(arena, h);
  wall->textureScale = {40.0f, drawn};  // a brick course a quarter of a metre high on the 80 m back wall
  const auto box = dressing::wallBox(drawn, h);
  for (auto [name, at, size] : {std::tuple{"BackWall", glm::vec3{0.0f, h / 2, 7.0f}, glm::vec3{80.0f, h, 0.5f}},
                                std::tuple{"LeftWall", glm::vec3{-40.0f, h / 2, 1.0f}, glm::vec3{0.5f, h, 12.0f}},
                                std::tuple{"RightWall", glm::vec3{40.0f, h / 2, 1.0f}, glm::vec3{0.5f, h, 12.0f}}}) {
    eng::GameObject& w = rig::mesh(stage, name, eng::Primitive::cube, at, size, wall);
    w.getComponent<eng::MeshFilter>()->mesh = box;
  }
  auto trim = rig::material(arena.scene + "Trim", shade(arena.look.wall, 0.55f));
  rig::mesh(stage, "Kerb", eng::Primitive::cube, {0.0f, 0.1f, 6.4f}, {80.0f, 0.2f, 0.8f}, trim);
}

// The city at night beyond the parapet: towers of lit windows, unlit by the
// arena's lights so they glow against the dark sky. x, width and height of
// each tower, in metres; a window is a metre wide.
const float towers[][3] = {{-38, 9, 8}, {-27, 7, 12}, {-16, 8, 6}, {-5, 10, 13},
                           {6, 7, 8},   {16, 9, 11},  {27, 8, 5},  {38, 10, 10}};

void tower(eng::GameObject& stage, const ArenaSpec& arena, const std::shared_ptr<const eng::Texture>& windows, int n) {
  const auto& [x, width, height] = towers[n];
  auto facade = rig::material(arena.scene + "Tower" + std::to_string(n), glm::vec4{1.0f});
  facade->shader = "Unlit";
  facade->mainTexture = windows;
  facade->textureScale = {width / 8.0f, height / 8.0f};
  rig::mesh(stage, "Tower", eng::Primitive::cube, {x, height / 2, 40.0f}, {width, height, 6.0f}, facade);
}

// Crates, barrels and lamps along the back, spaced unevenly so the street
// never repeats within one screen.
const float propSpots[] = {-33.0f, -26.5f, -17.0f, -11.5f, -3.0f, 5.5f, 12.0f, 18.5f, 27.0f, 34.0f};

struct PropMaterials {
  std::shared_ptr<eng::Material> wood, drum, steel, bulb;
};

PropMaterials propMaterials(const ArenaSpec& arena) {
  PropMaterials m;
  m.wood = rig::material(arena.scene + "Crate", arena.look.prop);
  m.wood->castsShadow = true;
  m.wood->mainTexture = art::pattern(arena.scene + "Planks", arena.look.prop, shade(arena.look.prop, 0.7f), 5, false);
  m.drum = rig::material(arena.scene + "Barrel", shade(arena.look.prop, 0.75f));
  m.drum->castsShadow = true;
  m.steel = rig::material(arena.scene + "Lamp", {0.25f, 0.27f, 0.3f, 1.0f});
  m.bulb = rig::material(arena.scene + "Bulb", glm::vec4(arena.look.keyLight, 1.0f));
  if (arena.look.night) {
    m.bulb->shader = "Unlit";  // the lamps are what lights a rooftop at night
    m.bulb->color = {1.0f, 0.86f, 0.55f, 1.0f};
  }
  return m;
}

// Crates, a barrel and a lamp take turns along the spots.
void prop(eng::GameObject& stage, const PropMaterials& m, int n) {
  const float x = propSpots[n];
  switch (n % 3) {
    case 0:
      rig::mesh(stage, "Crate", eng::Primitive::cube, {x, 0.5f, 5.2f}, glm::vec3{1.0f}, m.wood);
      rig::mesh(stage, "Crate", eng::Primitive::cube, {x + 1.1f, 0.4f, 5.4f}, glm::vec3{0.8f}, m.wood);
      break;
    case 1:
      rig::mesh(stage, "Barrel", eng::Primitive::cylinder, {x, 0.6f, 5.0f}, {0.7f, 0.6f, 0.7f}, m.drum);
      break;
    default:
      rig::mesh(stage, "LampPost", eng::Primitive::cylinder, {x, 2.0f, 5.8f}, {0.15f, 2.0f, 0.15f}, m.steel);
      rig::mesh(stage, "LampBulb", eng::Primitive::sphere, {x, 4.1f, 5.6f}, glm::vec3{0.45f}, m.bulb);
      break;
  }
}

void lights(eng::Scene& scene, const ArenaSpec& arena) {
  eng::GameObject& key = scene.createObject("KeyLight");
  key.transform().setEulerAngles({50.0f, 30.0f, 0.0f});
  auto& k = key.addComponent<eng::Light>();
  k.color = arena.look.keyLight;
  k.intensity = 1.0f;
  k.ambient = arena.look.ambient;
  eng::GameObject& fill = scene.createObject("FillLight");
  fill.transform().setEulerAngles({25.0f, -140.0f, 0.0f});
  auto& f = fill.addComponent<eng::Light>();
  f.color = arena.look.fillLight;
  f.intensity = 0.45f;
  f.ambient = 0.0f;
}

}  // namespace

eng::BuildTask buildArenaStageInSteps(eng::Scene& scene, const ArenaSpec& arena) {
  constexpr int spotCount = static_cast<int>(std::size(propSpots));
  const int towerCount = arena.look.night ? static_cast<int>(std::size(towers)) : 0;
  const float pieces = static_cast<float>(3 + spotCount + towerCount);
  float done = 0.0f;
  eng::GameObject& stage = scene.createObject("Stage");
  floor(stage, arena);
  co_yield ++done / pieces;
  walls(stage, arena);
  dressing::backdrop(stage, arena);
  co_yield ++done / pieces;
  // The materials are made with the first prop.
  const PropMaterials materials = propMaterials(arena);
  for (int n = 0; n < spotCount; ++n) {
    prop(stage, materials, n);
    dressing::spot(stage, arena, n, propSpots[n]);
    co_yield ++done / pieces;
  }
  if (towerCount > 0) {
    const auto windows = art::windows(arena.scene + "Windows", shade(arena.look.sky, 2.2f), {1.0f, 0.82f, 0.45f, 1.0f});
    for (int n = 0; n < towerCount; ++n) {
      tower(stage, arena, windows, n);
      co_yield ++done / pieces;
    }
  }
  lights(scene, arena);
  co_yield ++done / pieces;
}
