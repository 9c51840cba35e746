/*
 * Dresses each arena with scenery built from simple coloured shapes. `backdrop` sets the far view
 * once per stage and `spot` fills one numbered place along the wall; both pick their props by the
 * arena's scene name and draw them with the materials that `materialsFor` keeps per scene. A prop
 * is a list of `Piece`s that `assemble` bakes into a single mesh, with the paint in the vertex
 * colours so that differently coloured parts can share a material. `drawnWallHeight` and `wallBox`
 * lower the visible wall where the backdrop should show over it.
 */
#include "scenes/arena_dressing.h"

#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/look/mesh_renderer.h"
#include "fight/arena_content.h"
#include "scenes/arena_body.h"
#include "scenes/arena_rig.h"
#include "scenes/art.h"

namespace dressing {

namespace {

// The first four values are in the same order as the scene names in `placeOf`, which casts an
// index straight to this type. `other` has to stay last.
enum class Place { harbour, alley, market, roof, other };

Place placeOf(const ArenaSpec& arena) {
  static const std::array<const char*, 4> scenes{"SS_Level1", "SS_Level2", "SS_Level3", "SS_Level4"};
  // The match is exact: "SS_Level3" is found at index 2 and becomes `market`. A scene that is not
  // listed falls through to `other` and gets no props.
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (arena.scene == scenes[i]) return static_cast<Place>(i);
  return Place::other;
}

glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// `texture` may be left out, and the material then has a null main texture and shows plain colour.
std::shared_ptr<eng::Material> made(const std::string& name, glm::vec4 color, bool casts,
                                    std::shared_ptr<const eng::Texture> texture = nullptr) {
  auto m = rig::material(name, color);
  m->castsShadow = casts;
  m->mainTexture = std::move(texture);
  return m;
}

// One material of each kind per arena, made with the first prop that wears it.
struct Materials {
  std::shared_ptr<eng::Material> painted, steel, glow, ribbed, water, stripes, facade;
};

Materials& materialsFor(const ArenaSpec& arena) {
  static std::map<std::string, Materials> made_;
  // Creates an empty entry on the first visit. References into a `std::map` stay valid when other
  // entries are added, so callers may hold on to what is returned.
  Materials& m = made_[arena.scene];
  // `painted` doubles as the mark that this scene's set has been built; the rest of the set is
  // filled in the same call.
  if (m.painted) return m;
  const std::string n = arena.scene;
  // White, so that the colour comes from the vertices that `colouredPiece` paints. The other
  // materials with a white base do the same, or take their colour from a texture.
  m.painted = made(n + "Painted", glm::vec4{1.0f}, true);
  m.steel = made(n + "Ironwork", glm::vec4{1.0f}, false);
  m.glow = made(n + "Neon", glm::vec4{1.0f}, false);
  m.glow->shader = "Unlit";
  m.ribbed = made(n + "Ribbed", glm::vec4{1.0f}, true,
                  art::ribs(n + "Ribs", rgb(1.0f, 1.0f, 1.0f), rgb(0.62f, 0.62f, 0.62f), 12));
  m.water = made(n + "Water", rgb(0.2f, 0.42f, 0.52f), false,
                 art::pattern(n + "Waves", rgb(0.85f, 0.95f, 1.0f), rgb(0.6f, 0.75f, 0.85f), 16, false));
  m.water->textureScale = {30.0f, 50.0f};
  m.stripes = made(n + "Awning", glm::vec4{1.0f}, true,
                   art::pattern(n + "AwningStripes", rgb(0.85f, 0.2f, 0.15f), rgb(0.95f, 0.9f, 0.8f), 8, false));
  m.facade = made(n + "Facade", glm::vec4{1.0f}, false,
                  art::windows(n + "DayWindows", rgb(0.78f, 0.66f, 0.5f), rgb(0.22f, 0.28f, 0.36f)));
  m.facade->textureScale = {2.0f, 2.0f};
  return m;
}

// Most props have their stage position baked into the pieces and pass an empty `at`. Those that
// must be tilted or scaled about their own origin are built around it and placed through `at`.
eng::GameObject& place(eng::GameObject& stage, const char* name, std::shared_ptr<const eng::Mesh> mesh, glm::vec3 at,
                       const std::shared_ptr<eng::Material>& material) {
  return rig::mesh(stage, name, std::move(mesh), at, material);
}

// --- the harbour yard ---

const std::array<glm::vec4, 5> containerColors{rgb(0.7f, 0.18f, 0.12f), rgb(0.15f, 0.35f, 0.6f),
                                               rgb(0.2f, 0.5f, 0.3f), rgb(0.85f, 0.55f, 0.12f),
                                               rgb(0.55f, 0.55f, 0.58f)};

// `at` is the middle of the footprint on the ground. The box fills 0.05 to 2.55 in height, and the
// frame slabs overlap its top and bottom. The three pieces differ only in height, so `yaw`, which
// turns each piece about its own centre, keeps them lined up.
std::vector<Piece> container(glm::vec3 at, glm::vec4 color, float yaw) {
  // A long ribbed box with doors at one end, its frame a shade darker.
  const glm::vec4 frame = glm::vec4(glm::vec3(color) * 0.6f, 1.0f);
  return {{eng::Primitive::cube, at + glm::vec3{0.0f, 1.3f, 0.0f}, {6.0f, 2.5f, 2.4f}, color, yaw},
          {eng::Primitive::cube, at + glm::vec3{0.0f, 2.57f, 0.0f}, {6.05f, 0.08f, 2.45f}, frame, yaw},
          {eng::Primitive::cube, at + glm::vec3{0.0f, 0.04f, 0.0f}, {6.05f, 0.1f, 2.45f}, frame, yaw}};
}

std::vector<Piece> crane(float x) {
  // A quayside gantry: four legs in the water, a deck high up, a boom
  // reaching over the yard, and the driver's cab under it.
  const glm::vec4 paint = rgb(0.9f, 0.6f, 0.12f), cab = rgb(0.85f, 0.85f, 0.8f);
  std::vector<Piece> p;
  // Each leg runs from -1 to 17, so its foot is below the water, which lies at -0.3.
  for (float dx : {-3.5f, 3.5f})
    for (float z : {10.0f, 18.0f}) p.push_back({eng::Primitive::cube, {x + dx, 8.0f, z}, {0.7f, 18.0f, 0.7f}, paint});
  // 7.7 is the 7.0 between the legs plus one leg's thickness of 0.7, so the beam ends flush with
  // their outer faces.
  for (float z : {10.0f, 18.0f}) p.push_back({eng::Primitive::cube, {x, 16.5f, z}, {7.7f, 0.8f, 0.8f}, paint});
  for (float dx : {-3.5f, 3.5f}) p.push_back({eng::Primitive::cube, {x + dx, 4.0f, 14.0f}, {0.4f, 0.4f, 8.0f}, paint});
  // The boom reaches from z -5 to 21. The quay's edge is at z 7, so its near end hangs 12 metres
  // in over the yard, and the cables and spreader at z 2 hang over land.
  p.push_back({eng::Primitive::cube, {x, 17.4f, 8.0f}, {1.6f, 1.0f, 26.0f}, paint});
  p.push_back({eng::Primitive::cube, {x, 19.5f, 20.0f}, {3.0f, 3.2f, 3.0f}, paint});
  p.push_back({eng::Primitive::cube, {x + 0.8f, 16.3f, 6.0f}, {1.6f, 1.4f, 1.8f}, cab});
  // The hoist's cables down to a spreader.
  p.push_back({eng::Primitive::cube, {x, 12.5f, 2.0f}, {0.06f, 9.0f, 0.06f}, rgb(0.2f, 0.2f, 0.2f)});
  p.push_back({eng::Primitive::cube, {x, 8.0f, 2.0f}, {3.0f, 0.3f, 1.2f}, paint});
  return p;
}

void harbourBackdrop(eng::GameObject& stage, Materials& m) {
  // The plane mesh is 10 units wide, so these scales give 300 by 126 metres. Centred on z 70 it
  // begins at 7, right at the quay's edge, and ends at 133, behind the front of the far shore.
  rig::mesh(stage, "Water", eng::Primitive::plane, {0.0f, -0.3f, 70.0f}, {30.0f, 1.0f, 12.6f}, m.water);
  place(stage, "Cranes", assemble("Cranes", [] {
          std::vector<Piece> both = crane(-16.0f);
          for (const Piece& p : crane(15.0f)) both.push_back(p);
          return both;
        }()),
        {}, m.steel);
  // A ship at the quay, and the far shore's warehouses in the haze.
  std::vector<Piece> ship{{eng::Primitive::cube, {0.0f, 0.8f, 48.0f}, {60.0f, 3.6f, 9.0f}, rgb(0.2f, 0.22f, 0.26f)},
                          {eng::Primitive::cube, {0.0f, 2.7f, 48.0f}, {60.2f, 0.3f, 9.2f}, rgb(0.6f, 0.12f, 0.1f)},
                          {eng::Primitive::cube, {24.0f, 5.5f, 48.0f}, {7.0f, 5.5f, 8.0f}, rgb(0.9f, 0.9f, 0.88f)}};
  // Stacks 3.1 wide stand every 3.3 metres, from x -26 to 16.9, which leaves the deckhouse at 24
  // free. Even `i` gives two levels and odd `i` one, and the remainder by 5 keeps the colour index
  // inside `containerColors`.
  for (int i = 0; i < 14; ++i) {
    const float x = -26.0f + 3.3f * static_cast<float>(i);
    for (int level = 0; level < 1 + (i * 5 + 3) % 2; ++level)
      ship.push_back({eng::Primitive::cube, {x, 4.1f + 2.6f * static_cast<float>(level), 48.0f}, {3.1f, 2.5f, 8.0f},
                      containerColors[static_cast<std::size_t>((i * 3 + level) % 5)]});
  }
  place(stage, "Ship", assemble("Ship", ship), {}, m.ribbed);
  std::vector<Piece> shore;
  for (int i = 0; i < 12; ++i) {
    // The remainders vary the skyline without random numbers, so it is the same on each run. For
    // `i` of 1 the width is 10 + 2 * 3 = 16 and the height 5 + 5 * 2.5 = 17.5.
    const float w = 10.0f + static_cast<float>((i * 7) % 5) * 3.0f, h = 5.0f + static_cast<float>((i * 11) % 6) * 2.5f;
    // Taking 0.5 off half the height sets the foot at -0.5, just under the water, so no gap shows
    // along the shoreline.
    shore.push_back({eng::Primitive::cube, {-90.0f + 16.0f * static_cast<float>(i), h / 2.0f - 0.5f, 130.0f},
                     {w, h, 8.0f}, rgb(0.28f, 0.32f, 0.38f)});
  }
  place(stage, "FarShore", assemble("FarShore", shore), {}, m.painted);
  // Bollards along the quay's edge.
  std::vector<Piece> bollards;
  // Their feet are at 1.1 - 0.2 = 0.9, the height to which `drawnWallHeight` cuts the harbour
  // wall, so the bollards stand on its top. Change one and the other has to follow.
  for (int i = -8; i <= 8; ++i)
    bollards.push_back({eng::Primitive::cylinder, {5.0f * static_cast<float>(i), 1.1f, 7.0f}, {0.35f, 0.4f, 0.35f},
                        rgb(0.15f, 0.15f, 0.17f)});
  place(stage, "Bollards", assemble("Bollards", bollards), {}, m.painted);
}

void harbourSpot(eng::GameObject& stage, Materials& m, int n, float x) {
  // Every third spot a container, stacked two high at the ends of the yard,
  // so the water and the cranes show over the quay between them.
  if (n % 3 != 0) return;
  // `n` indexes the colours through a remainder, so it must not be negative. The second box below
  // sits at 2.6, one container's height, and takes the colour two further on, which is never the
  // same as the one beneath it.
  std::vector<Piece> stack = container({x + 3.7f, 0.0f, 5.6f}, containerColors[static_cast<std::size_t>(n % 5)], 0.0f);
  if (n == 0 || n == 9)
    for (const Piece& p : container({x + 3.9f, 2.6f, 5.7f}, containerColors[static_cast<std::size_t>((n + 2) % 5)], 0.0f))
      stack.push_back(p);
  place(stage, "Container", assemble("Container", stack), {}, m.ribbed);
}

// --- the neon alley ---

std::vector<Piece> fireEscape(float x) {
  // Two landings with railings on the wall, a ladder between them.
  const glm::vec4 iron = rgb(0.16f, 0.16f, 0.18f);
  std::vector<Piece> p;
  // The landing spans z 5.55 to 6.75. Its front rail and the seven posts stand at 5.58, just
  // inside the edge toward the street.
  for (float y : {2.7f, 5.0f}) {
    p.push_back({eng::Primitive::cube, {x, y, 6.15f}, {3.6f, 0.08f, 1.2f}, iron});
    p.push_back({eng::Primitive::cube, {x, y + 0.9f, 5.58f}, {3.6f, 0.06f, 0.06f}, iron});
    for (int i = 0; i <= 6; ++i)
      p.push_back({eng::Primitive::cube, {x - 1.8f + 0.6f * static_cast<float>(i), y + 0.45f, 5.58f},
                   {0.04f, 0.9f, 0.04f}, iron});
    for (float side : {-1.8f, 1.8f})
      p.push_back({eng::Primitive::cube, {x + side, y + 0.45f, 6.15f}, {0.04f, 0.9f, 1.2f}, iron});
  }
  // The ladder's sides run from 2.7 to 5.0, exactly from one landing to the other. The seven rungs
  // below are centred between them and 0.4 wide, so they bridge the gap.
  for (float side : {1.1f, 1.5f}) p.push_back({eng::Primitive::cube, {x + side, 3.85f, 5.9f}, {0.05f, 2.3f, 0.05f}, iron});
  for (int i = 0; i < 7; ++i)
    p.push_back({eng::Primitive::cube, {x + 1.3f, 2.9f + 0.32f * static_cast<float>(i), 5.9f}, {0.4f, 0.04f, 0.04f}, iron});
  return p;
}

// The depth is fixed here: the board's front face is at z 6.63 and the tubes lie directly before
// it. A caller that wants the sign elsewhere has to move the assembled mesh.
std::vector<Piece> neonSign(float x, float y, glm::vec4 color, int shape) {
  // Glowing tubes on a dark board: a frame, and bars or a ring inside it.
  std::vector<Piece> p{{eng::Primitive::cube, {x, y, 6.68f}, {2.4f, 1.0f, 0.1f}, rgb(0.05f, 0.04f, 0.06f)}};
  for (float dy : {-0.45f, 0.45f}) p.push_back({eng::Primitive::cube, {x, y + dy, 6.6f}, {2.3f, 0.06f, 0.06f}, color});
  for (float dx : {-1.15f, 1.15f}) p.push_back({eng::Primitive::cube, {x + dx, y, 6.6f}, {0.06f, 0.96f, 0.06f}, color});
  // Even shapes get three short bars, odd ones a ball flattened to 0.06 deep.
  if (shape % 2 == 0) {
    for (int i = 0; i < 3; ++i)
      p.push_back({eng::Primitive::cube, {x - 0.6f + 0.6f * static_cast<float>(i), y, 6.6f}, {0.3f, 0.07f, 0.06f},
                   color});
  } else {
    p.push_back({eng::Primitive::sphere, {x, y, 6.62f}, {0.5f, 0.5f, 0.06f}, color});
  }
  return p;
}

// Even spots have a fire escape, so their sign moves aside to x + 0.2; odd spots hang it at x +
// 3.0 and 0.4 higher, with a pool of its light on the ground below. Spot 1, for example, gets the
// sign, the pool and, because 1 % 3 is 1, the dumpster as well. `n` must not be negative, as it
// picks the neon colour.
void alleySpot(eng::GameObject& stage, Materials& m, int n, float x) {
  if (n % 2 == 0) place(stage, "FireEscape", assemble("FireEscape", fireEscape(x + 3.2f)), {}, m.steel);
  static const std::array<glm::vec4, 3> neon{rgb(1.0f, 0.3f, 0.8f), rgb(0.3f, 0.95f, 1.0f), rgb(1.0f, 0.85f, 0.3f)};
  const glm::vec4 color = neon[static_cast<std::size_t>(n % 3)];
  place(stage, "NeonSign", assemble("NeonSign", neonSign(x + (n % 2 == 0 ? 0.2f : 3.0f), 3.6f + 0.4f * (n % 2), color, n)),
        {}, m.glow);
  if (n % 2 == 1) lightPool(stage, {x + 3.0f, 0.0f, 5.6f}, 2.0f, color * 0.4f);
  if (n % 3 == 1) {
    const std::vector<Piece> bin{{eng::Primitive::cube, {x + 3.0f, 0.65f, 5.6f}, {1.8f, 1.3f, 1.1f}, rgb(0.15f, 0.35f, 0.2f)},
                                 {eng::Primitive::cube, {x + 3.0f, 1.35f, 5.5f}, {1.85f, 0.1f, 1.2f}, rgb(0.1f, 0.25f, 0.14f)},
                                 {eng::Primitive::sphere, {x + 4.3f, 0.3f, 5.3f}, {0.7f, 0.6f, 0.6f}, rgb(0.08f, 0.08f, 0.1f)},
                                 {eng::Primitive::sphere, {x + 4.8f, 0.25f, 5.6f}, {0.5f, 0.5f, 0.5f}, rgb(0.1f, 0.1f, 0.12f)}};
    place(stage, "Dumpster", assemble("Dumpster", bin), {}, m.painted);
  }
}

// --- the old market ---

std::vector<Piece> waterTank(glm::vec3 at) {
  // A wooden drum on legs with a pointed lid, as old roofs carry.
  const glm::vec4 wood = rgb(0.45f, 0.3f, 0.18f), iron = rgb(0.2f, 0.2f, 0.22f);
  // `at` is the middle of the footprint: the legs take the first 1.5 metres, the drum goes on to
  // 4.5, and the flattened ball centred there makes the lid.
  std::vector<Piece> p{{eng::Primitive::cylinder, at + glm::vec3{0.0f, 3.0f, 0.0f}, {3.0f, 3.0f, 3.0f}, wood},
                       {eng::Primitive::sphere, at + glm::vec3{0.0f, 4.5f, 0.0f}, {3.1f, 1.2f, 3.1f}, iron}};
  for (float dx : {-1.1f, 1.1f})
    for (float dz : {-1.1f, 1.1f}) p.push_back({eng::Primitive::cube, at + glm::vec3{dx, 0.75f, dz}, {0.2f, 1.5f, 0.2f}, iron});
  return p;
}

void marketBackdrop(eng::GameObject& stage, Materials& m) {
  // Old buildings beyond the wall, water tanks and vents on their roofs.
  std::vector<Piece> roofs;
  for (int i = 0; i < 9; ++i) {
    const float x = -40.0f + 10.0f * static_cast<float>(i);
    // Heights run from 8 to 17 in steps of 3. The roof pieces below are built up from this same
    // `h`, so they rest on the roof whatever it comes to.
    const float h = 8.0f + static_cast<float>((i * 7) % 4) * 3.0f;
    rig::mesh(stage, "Building", eng::Primitive::cube, {x, h / 2.0f, 16.0f + static_cast<float>(i % 2) * 3.0f},
              {9.5f, h, 6.0f}, m.facade);
    // Even buildings stand at z 16 and odd ones at 19, and the roof pieces use the same depths. If
    // the row is staggered differently, these must be moved too.
    if (i % 2 == 0) {
      for (const Piece& p : waterTank({x - 2.0f, h, 16.0f})) roofs.push_back(p);
    } else {
      roofs.push_back({eng::Primitive::cube, {x + 1.5f, h + 0.6f, 19.0f}, {2.0f, 1.2f, 1.6f}, rgb(0.5f, 0.52f, 0.55f)});
      roofs.push_back({eng::Primitive::cylinder, {x - 2.0f, h + 1.0f, 19.0f}, {0.5f, 2.0f, 0.5f}, rgb(0.4f, 0.4f, 0.42f)});
    }
  }
  place(stage, "RoofTops", assemble("RoofTops", roofs), {}, m.painted);
}

std::vector<Piece> stallFrame(float x) {
  // A trestle table heaped with fruit, on four poles that carry the awning.
  const glm::vec4 wood = rgb(0.5f, 0.34f, 0.18f);
  std::vector<Piece> p{{eng::Primitive::cube, {x, 0.85f, 5.3f}, {3.0f, 0.1f, 1.3f}, wood},
                       {eng::Primitive::cube, {x, 0.45f, 5.3f}, {2.9f, 0.8f, 1.2f}, rgb(0.35f, 0.22f, 0.12f)}};
  for (float dx : {-1.45f, 1.45f})
    for (float dz : {4.7f, 5.9f}) p.push_back({eng::Primitive::cube, {x + dx, 1.2f, dz}, {0.08f, 2.4f, 0.08f}, wood});
  static const std::array<glm::vec4, 4> fruit{rgb(0.95f, 0.55f, 0.1f), rgb(0.85f, 0.12f, 0.1f), rgb(0.5f, 0.75f, 0.2f),
                                              rgb(0.95f, 0.85f, 0.25f)};
  // Four heaps of three: `i / 3` picks the colour, so 12 is the most that four colours can serve.
  // `i % 2` and `i % 3` shift the height and depth to break up the rows.
  for (int i = 0; i < 12; ++i)
    p.push_back({eng::Primitive::sphere,
                 {x - 1.2f + 0.22f * static_cast<float>(i), 0.98f + 0.05f * static_cast<float>(i % 2), 5.1f + 0.18f * static_cast<float>(i % 3)},
                 glm::vec3{0.2f}, fruit[static_cast<std::size_t>(i / 3)]});
  return p;
}

void marketSpot(eng::GameObject& stage, Materials& m, int n, float x) {
  // Every third spot is left empty, which makes gaps between the stalls.
  if (n % 3 == 2) return;
  const float at = x + 3.6f;
  place(stage, "Stall", assemble("Stall", stallFrame(at)), {}, m.painted);
  // The awning slopes down toward the street.
  auto awning = assemble("Awning", {{eng::Primitive::cube, {0.0f, 0.0f, 0.0f}, {3.3f, 0.06f, 1.8f}}});
  // The awning is its own object because a `Piece` can only turn about the vertical. Its mesh is
  // centred on the origin, so it tilts about its middle: the street edge drops by about 0.22 to
  // 2.13, and the wall edge rises by as much.
  eng::GameObject& cover = place(stage, "Awning", awning, {at, 2.35f, 5.1f}, m.stripes);
  cover.transform().setLocalEulerAngles({-14.0f, 0.0f, 0.0f});
}

// --- the night roof ---

std::vector<Piece> vent(glm::vec3 at) {
  return {{eng::Primitive::cube, at + glm::vec3{0.0f, 0.45f, 0.0f}, {1.4f, 0.9f, 1.0f}, rgb(0.45f, 0.47f, 0.5f)},
          {eng::Primitive::cylinder, at + glm::vec3{0.0f, 0.92f, 0.0f}, {0.8f, 0.06f, 0.8f}, rgb(0.15f, 0.15f, 0.17f)},
          {eng::Primitive::cylinder, at + glm::vec3{1.2f, 0.8f, 0.3f}, {0.45f, 1.6f, 0.45f}, rgb(0.5f, 0.5f, 0.52f)}};
}

// Spot 6 is tested first because 6 % 3 is 0 and it would otherwise get a vent. The signs further
// down are chosen separately, so an odd spot has one in addition to its vent or light.
void roofSpot(eng::GameObject& stage, Materials& m, int n, float x) {
  if (n == 6) {
    std::vector<Piece> tank = waterTank({0.0f, 0.0f, 0.0f});
    // Position and size shrink together, so the tank keeps its proportions. It was built at the
    // origin, which leaves its feet on the ground; `place` then moves it to the spot.
    for (Piece& p : tank) p = {p.shape, p.at * 0.75f, p.size * 0.75f, p.color, p.yaw};
    place(stage, "WaterTank", assemble("WaterTank", tank), {x + 3.5f, 0.0f, 5.4f}, m.painted);
  } else if (n % 3 != 2) {
    place(stage, "Vent", assemble("Vent", vent({x + 3.4f, 0.0f, 5.3f})), {}, m.painted);
  } else {
    // Under each lamp its pool of light on the roof.
    lightPool(stage, {x, 0.0f, 4.8f}, 3.2f, rgb(1.0f, 0.75f, 0.4f) * 0.5f);
  }
  // `n` is odd in here, so `n / 2` is what alternates the colour and the shape; `n` itself would
  // give the same shape each time. Spots 1, 3 and 5 pass 0, 1 and 2.
  if (n % 2 == 1) {
    static const std::array<glm::vec4, 2> neon{rgb(1.0f, 0.25f, 0.3f), rgb(0.3f, 0.8f, 1.0f)};
    // Signs on the towers beyond the parapet, high and far.
    std::vector<Piece> sign = neonSign(0.0f, 0.0f, neon[static_cast<std::size_t>(n / 2 % 2)], n / 2);
    // Scaling about the origin also scales the depth built into `neonSign`: the board's 6.68
    // becomes 20.04, and the 16.5 of the object puts it at about 36.5.
    for (Piece& p : sign) p = {p.shape, p.at * 3.0f, p.size * 3.0f, p.color, p.yaw};
    place(stage, "TowerSign", assemble("TowerSign", sign), {x * 1.1f, 4.5f, 16.5f}, m.glow);
  }
}

// A piece of one shape in one paint. A place repeats its few paints, so
// each shape is painted once in each and shared by every prop.
std::shared_ptr<const eng::Mesh> colouredPiece(eng::Primitive shape, glm::vec4 color) {
  // The key holds all that the mesh depends on, shape and colour. Anything new that alters the
  // mesh has to go into the key as well, or two different pieces would share one mesh.
  return body::madeOnce(body::key("Painted", shape, color), [&] {
    // Props are seen from afar: their balls are coarse, which leaves the frame its time.
    eng::Mesh m = shape == eng::Primitive::sphere ? *body::sphere("Ball", 5, 0.5f, 8) : *eng::primitiveMesh(shape);
    // `m` is a copy, so the shared ball or primitive it came from keeps its own colours. There
    // must be one colour for each vertex.
    m.colors.assign(m.positions.size(), color);
    return m;
  });
}

}  // namespace

// Turns the pieces into one mesh, so a prop of many parts is a single object with a single
// material. The pieces' positions are in the space of the object that will wear the mesh.
std::shared_ptr<const eng::Mesh> assemble(const std::string& name, const std::vector<Piece>& pieces) {
  std::vector<std::pair<std::shared_ptr<const eng::Mesh>, glm::mat4>> parts;
  for (const Piece& p : pieces) {
    // Drums are two units tall; the rest one.
    const float height = p.shape == eng::Primitive::cylinder ? 2.0f : 1.0f;
    // Applied to a vertex, the steps run in reverse: scale, then yaw, then move. Each piece is
    // therefore sized along its own axes and turned about its own centre.
    glm::mat4 m = glm::translate(glm::mat4{1.0f}, p.at);
    m = glm::rotate(m, glm::radians(p.yaw), {0.0f, 1.0f, 0.0f});
    // Dividing by the primitive's height makes `size.y` the real height. A drum with size 3 is
    // scaled by 1.5, and its two units come to 3.
    m = glm::scale(m, {p.size.x, p.size.y / height, p.size.z});
    parts.emplace_back(colouredPiece(p.shape, p.color), m);
  }
  return eng::combineMeshes(name, parts);
}

// The limit is a ceiling and not a fixed height: a harbour wall built 3 high is drawn at 0.9, one
// built 0.5 high stays 0.5.
float drawnWallHeight(const ArenaSpec& arena, float built) {
  switch (placeOf(arena)) {
    case Place::harbour: return std::min(built, 0.9f);
    case Place::market: return std::min(built, 3.2f);
    default: return built;
  }
}

std::shared_ptr<const eng::Mesh> wallBox(float drawn, float built) {
  // `built` must not be zero. The result is still meant to be scaled by the full wall's height:
  // drawn 0.9 of 3.6 gives a share of 0.25, so the box spans -0.5 to -0.25 and comes out 0.9 high
  // with its foot in place.
  const float share = drawn / built;
  // The unit box, its foot kept where the full wall's foot is.
  return eng::combineMeshes("Wall", {{eng::primitiveMesh(eng::Primitive::cube),
                                      glm::scale(glm::translate(glm::mat4{1.0f}, {0.0f, -0.5f + share / 2.0f, 0.0f}),
                                                 {1.0f, share, 1.0f})}});
}

// Only the harbour and the market have a far view; the other places leave the stage as it is.
void backdrop(eng::GameObject& stage, const ArenaSpec& arena) {
  Materials& m = materialsFor(arena);
  if (placeOf(arena) == Place::harbour) harbourBackdrop(stage, m);
  if (placeOf(arena) == Place::market) marketBackdrop(stage, m);
}

// `x` is where the spot lies along the wall, and the props are set off to one side of it. `n`
// decides by remainders which props appear, so neighbouring spots differ and the same arena is
// dressed alike each time.
void spot(eng::GameObject& stage, const ArenaSpec& arena, int n, float x) {
  Materials& m = materialsFor(arena);
  switch (placeOf(arena)) {
    case Place::harbour: harbourSpot(stage, m, n, x); break;
    case Place::alley: alleySpot(stage, m, n, x); break;
    case Place::market: marketSpot(stage, m, n, x); break;
    case Place::roof: roofSpot(stage, m, n, x); break;
    case Place::other: break;
  }
}

void lightPool(eng::GameObject& parent, glm::vec3 at, float radius, glm::vec4 color) {
  // One material, made on the first call, is the base for all the pools.
  static const auto pool = [] {
    auto m = rig::material("LightPool", glm::vec4{1.0f});
    m->shader = "Transparent/Additive Unlit";
    m->mainTexture = art::softGlow();
    return m;
  }();
  // The disc floats 0.02 above `at` so that it does not flicker against the floor. The plane
  // reaches 5 units from its centre, hence the division: a radius of 2 gives a scale of 0.4 and a
  // disc 4 metres across.
  eng::GameObject& disc = rig::mesh(parent, "LightPool", eng::Primitive::plane, at + glm::vec3{0.0f, 0.02f, 0.0f},
                                    {radius / 5.0f, 1.0f, radius / 5.0f}, pool);
  auto& renderer = *disc.getComponent<eng::MeshRenderer>();
  // The tint is set through the renderer and not on `pool`, which the discs have in common.
  renderer.material().color = color;
}

}  // namespace dressing
