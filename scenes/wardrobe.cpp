/*
 * Draws the clothing textures and dresses the fighter in them. Each texture list is built once and
 * indexed by item number, and the same lists feed the item pictures, the figure and the menu's
 * counter. buildPlayerFigure reads the worn items from equipment, makes one material for each of
 * jacket, skin and gloves, and returns them with the parts that can be hidden. wire then passes
 * those same materials and parts on, so it has to come after the figure is built.
 */
#include "scenes/wardrobe.h"

#include <string>

#include "engine/look/mesh_renderer.h"
#include "menus/menu_unlock_element_check.h"
#include "progress/equipment.h"
#include "scenes/arena_body.h"
#include "scenes/art.h"

namespace wardrobe {

namespace {

glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// The recipe for one texture, handed field by field to art::pattern.
struct Cloth {
  glm::vec4 a, b;
  int stripes;
  bool checks;
};

// A texture's position in the list is its item number, the one equipment::worn gives, so
// reordering a list changes what an item already worn looks like. The names carry the same number:
// the jackets run from Jacket0 to Jacket4.
Textures draw(const char* prefix, const std::vector<Cloth>& cloths) {
  Textures out;
  for (std::size_t i = 0; i < cloths.size(); ++i) {
    const Cloth& c = cloths[i];
    out.push_back(art::pattern(std::string(prefix) + std::to_string(i), c.a, c.b, c.stripes, c.checks));
  }
  return out;
}

const glm::vec4 skin = rgb(0.86f, 0.68f, 0.54f);

// worn is used directly as an index, so it must be at least 0 and below the number of textures.
std::shared_ptr<eng::Material> textured(const std::string& name, const Textures& textures, int worn) {
  auto m = rig::material(name, glm::vec4{1.0f});
  m->mainTexture = textures[static_cast<std::size_t>(worn)];
  return m;
}

// A steel cone on the knuckles, pointing the way a punch lands and a little
// back over the hand, so the guard shows it too.
std::shared_ptr<const eng::Mesh> spikeShape() {
  // Made on the first call and kept, so the spikes on both hands share one mesh.
  static const auto made = [] {
    eng::Mesh m = body::loft("Spike", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.015f, 0.015f}, {0.055f, 0.0f, 0.0f}}, 8, 2.0f);
    const glm::vec3 along = glm::normalize(glm::vec3{0.0f, -1.0f, -0.5f});
    // x, along and across are at right angles and of unit length, in the same handedness as x, y
    // and z. The loops below are therefore a pure rotation: the size stays, and the normals can be
    // turned the same way without normalising again. A point at y = 0.055 on the axis ends up near
    // {0, -0.049, -0.025}.
    const glm::vec3 across = glm::cross(glm::vec3{1.0f, 0.0f, 0.0f}, along);
    for (glm::vec3& p : m.positions) p = glm::vec3{p.x, 0.0f, 0.0f} + p.y * along + p.z * across;
    for (glm::vec3& n : m.normals) n = glm::vec3{n.x, 0.0f, 0.0f} + n.y * along + n.z * across;
    return std::make_shared<const eng::Mesh>(std::move(m));
  }();
  return made;
}

// A row of spikes across the knuckles, shown with the last two gloves.
eng::GameObject& spikes(eng::GameObject& hand, const std::shared_ptr<eng::Material>& steel) {
  // The three spikes sit under one object, at x = -0.024, 0 and 0.024, so a single setActive shows
  // or hides the row, and it moves with the hand.
  eng::GameObject& s = hand.createChild("Spikes");
  for (int k = -1; k <= 1; ++k)
    rig::mesh(s, "Spike", spikeShape(), {0.024f * static_cast<float>(k), -0.085f, -0.012f}, steel);
  return s;
}

}  // namespace

// Drawn on the first call and kept for the life of the program, so the reference stays valid and
// later calls draw nothing.
const Textures& jacketTextures() {
  static const Textures t = draw("Jacket", {{rgb(0.2f, 0.2f, 0.22f), rgb(0.16f, 0.16f, 0.18f), 2, false},
                                           {rgb(0.25f, 0.38f, 0.62f), rgb(0.18f, 0.28f, 0.5f), 10, false},
                                           {rgb(0.35f, 0.2f, 0.12f), rgb(0.26f, 0.14f, 0.08f), 3, false},
                                           {rgb(0.55f, 0.12f, 0.1f), rgb(0.35f, 0.06f, 0.05f), 6, true},
                                           {rgb(0.3f, 0.32f, 0.34f), rgb(0.1f, 0.1f, 0.12f), 8, true}});
  return t;
}

const Textures& gloveTextures() {
  static const Textures t = draw("Glove", {{rgb(0.92f, 0.9f, 0.85f), rgb(0.8f, 0.78f, 0.72f), 6, false},
                                          {rgb(0.8f, 0.1f, 0.1f), rgb(0.6f, 0.05f, 0.05f), 2, false},
                                          {rgb(0.1f, 0.2f, 0.8f), rgb(0.05f, 0.1f, 0.5f), 4, true},
                                          {rgb(0.15f, 0.15f, 0.15f), rgb(0.3f, 0.3f, 0.3f), 4, false},
                                          {rgb(0.9f, 0.75f, 0.1f), rgb(0.6f, 0.45f, 0.05f), 6, true}});
  return t;
}

// The last entry uses the skin colour twice, so its pattern cannot be seen. It has index 5, past
// the five items pictured on the upgrade page.
const Textures& tattooTextures() {
  static const Textures t = draw("Tattoo", {{skin, rgb(0.15f, 0.15f, 0.2f), 8, false},
                                           {skin, rgb(0.1f, 0.35f, 0.2f), 5, true},
                                           {skin, rgb(0.75f, 0.4f, 0.05f), 12, false},
                                           {skin, rgb(0.1f, 0.1f, 0.1f), 3, true},
                                           {skin, rgb(0.7f, 0.12f, 0.1f), 7, true},
                                           {skin, skin, 1, false}});
  return t;
}

// Tattoos are the fallback: a category that matches none of the checks gets their pictures. The
// loop reads the first itemsPerCategory textures, so no list may be shorter than that. The sprites
// are new on each call, while the textures behind them are shared.
std::vector<std::shared_ptr<const eng::Sprite>> itemPictures(upgradePageList category) {
  const Textures* textures = &tattooTextures();
  if (category == upgradePageList::jackets) textures = &jacketTextures();
  if (category == upgradePageList::glouses) textures = &gloveTextures();
  // Strength has no look of its own: its pictures are bars, more with each level.
  static const Textures training = draw("Training", {{rgb(0.95f, 0.7f, 0.2f), rgb(0.2f, 0.12f, 0.05f), 2, false},
                                                     {rgb(0.95f, 0.7f, 0.2f), rgb(0.2f, 0.12f, 0.05f), 4, false},
                                                     {rgb(0.95f, 0.7f, 0.2f), rgb(0.2f, 0.12f, 0.05f), 6, false},
                                                     {rgb(0.95f, 0.7f, 0.2f), rgb(0.2f, 0.12f, 0.05f), 8, false},
                                                     {rgb(0.95f, 0.7f, 0.2f), rgb(0.2f, 0.12f, 0.05f), 10, false}});
  if (category == upgradePageList::strength) textures = &training;
  std::vector<std::shared_ptr<const eng::Sprite>> out;
  for (int i = 0; i < itemsPerCategory; ++i) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = std::string(upgradePageListName(category)) + std::to_string(i);
    s->texture = (*textures)[static_cast<std::size_t>(i)];
    out.push_back(std::move(s));
  }
  return out;
}

Fighter buildPlayerFigure(eng::GameObject& root, float rootHeight) {
  Fighter f;
  // The three materials are kept in the Fighter as well as given to the rig, so changing a texture
  // on one later changes the figure without a rebuild.
  f.jacketMaterial = textured("FighterJacket", jacketTextures(), equipment::worn(upgradePageList::jackets));
  f.skinMaterial = textured("FighterSkin", tattooTextures(), equipment::worn(upgradePageList::tattoos));
  f.gloveMaterial = textured("FighterGloves", gloveTextures(), equipment::worn(upgradePageList::glouses));
  rig::Build look;
  look.body = rig::material("FighterTrousers", rgb(0.15f, 0.18f, 0.3f));
  // The rig's skin slot takes the gloves and its arms slot the tattooed skin. The head below gets
  // the plain skin colour instead, so a tattoo does not reach the face.
  look.skin = f.gloveMaterial;
  look.shoes = rig::material("FighterShoes", rgb(0.9f, 0.9f, 0.9f));
  look.extra = f.jacketMaterial;
  look.extraName = "Jacket";
  look.arms = f.skinMaterial;
  look.head = {skin, rgb(0.12f, 0.08f, 0.05f), heads::Hair::crop, false, 0.3f};
  f.parts = rig::build(root, look, rootHeight);
  // Replaces the material the rig gave the torso, so the tattoo also shows on the chest when the
  // jacket is hidden. It has to follow rig::build, which makes the mesh.
  f.parts.torsoMesh->getComponent<eng::MeshRenderer>()->sharedMaterial = f.skinMaterial;
  f.jacket = f.parts.extraMesh;
  const auto steel = rig::material("Steel", rgb(0.88f, 0.89f, 0.93f));
  f.spikes = {&spikes(*f.parts.handL, steel), &spikes(*f.parts.handR, steel)};
  const int glove = equipment::worn(upgradePageList::glouses);
  // Spikes and jacket are built whatever is worn and only switched on or off, so a later change of
  // items needs no new objects.
  for (eng::GameObject* s : f.spikes) s->setActive(equipment::spikesShown(glove));
  f.jacket->setActive(equipment::jacketShown(equipment::worn(upgradePageList::jackets)));
  return f;
}

// Changes nothing on the figure itself. The jacket and spikes are plain pointers, so the figure
// has to outlive the counter's use of them.
void wire(MenuUnlockElementCheck& counter, const Fighter& fighter) {
  counter.jacketsTextures = jacketTextures();
  counter.glousesTextures = gloveTextures();
  counter.tatooTextures = tattooTextures();
  counter.jacketTarget = fighter.jacketMaterial;
  counter.tatooTarget = fighter.skinMaterial;
  counter.glouseTarget = fighter.gloveMaterial;
  counter.jacket = fighter.jacket;
  counter.spikes = {fighter.spikes[0], fighter.spikes[1]};
}

}  // namespace wardrobe
