#include "scenes/menu_stage_decorations.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/look/mesh.h"
#include "scenes/arena_rig.h"
#include "scenes/art.h"
#include "scenes/ui_kit.h"
#include "uianim/for_menu_animations.h"
#include "uianim/helicopter_fan.h"
#include "uianim/menu_page_anims.h"
#include "uianim/move_ui_base_canvas.h"
#include "uianim/theme_sel_anims.h"
#include "uianim/type3_script.h"

namespace decor {

namespace {

constexpr float roofY = 30.0f;  // the stage's roof, where the props stand

std::shared_ptr<eng::Material> glow(const std::string& name, glm::vec4 color) {
  auto m = rig::material(name, color);
  m->shader = "Unlit/Color";
  return m;
}

// Blades crossing over a hub on top of the air vent.
void ventFan(eng::GameObject& set) {
  eng::GameObject& fan = set.createChild("VentFan");
  fan.transform().setPosition({2.6f, 31.06f, 22.8f});
  fan.addComponent<HelicopterFan>().speed = 540.0f;
  auto steel = rig::material("FanBlade", {0.7f, 0.72f, 0.76f, 1.0f});
  rig::mesh(fan, "Hub", eng::Primitive::cylinder, {0, 0, 0}, {0.16f, 0.05f, 0.16f}, steel);
  rig::mesh(fan, "BladeA", eng::Primitive::cube, {0, 0.02f, 0}, {1.0f, 0.02f, 0.14f}, steel);
  rig::mesh(fan, "BladeB", eng::Primitive::cube, {0, 0.02f, 0}, {0.14f, 0.02f, 1.0f}, steel);
}

// The icon pulses in the middle of the board while the sparks run round
// the board's rim; the camera sees the sign's face from the +z side.
void neonSign(eng::GameObject& set) {
  const glm::vec3 at{-9.0f, 31.9f, 13.0f};
  const glm::vec3 middle = at + glm::vec3{-0.025f, -0.035f, -0.06f};
  eng::GameObject& sign = set.createChild("NeonSign");
  auto board = rig::material("SignBoard", {0.06f, 0.06f, 0.1f, 1.0f});
  rig::mesh(sign, "Board", eng::Primitive::cube, middle, {2.5f, 0.95f, 0.08f}, board);
  const float foot = middle.y - 0.475f;
  for (float x : {-1.0f, 1.0f})
    rig::mesh(sign, "Post", eng::Primitive::cube, {middle.x + x, (foot + roofY) / 2, middle.z - 0.02f},
              {0.08f, foot - roofY, 0.08f}, board);
  eng::GameObject& icon = sign.createChild("MGIcon");
  icon.transform().setPosition(at);
  rig::mesh(icon, "Disc", eng::Primitive::sphere, {0, 0, 0}, glm::vec3{0.45f}, glow("SignIcon", {1.0f, 0.55f, 0.15f, 1.0f}));
  auto spark = glow("SignSpark", {0.5f, 0.9f, 1.0f, 1.0f});
  type3Script& script = icon.addComponent<type3Script>();
  script.MGIcon = icon;
  script.type3Spark1 = rig::mesh(sign, "type3Spark1", eng::Primitive::sphere, at, glm::vec3{0.16f}, spark);
  script.type3Spark2 = rig::mesh(sign, "type3Spark2", eng::Primitive::sphere, at, glm::vec3{0.16f}, spark);
}

eng::GameObject& tyre(eng::GameObject& emblem, std::string name, float x) {
  eng::Image& rubber = kit::picture(emblem, std::move(name), kit::centred({96, 96}, {x, 0}), {0.12f, 0.12f, 0.14f, 1.0f},
                                    art::circle());
  kit::picture(rubber.gameObject(), "Rim", kit::centred({44, 44}), {0.6f, 0.62f, 0.66f, 1.0f}, art::circle());
  return rubber.gameObject();
}

eng::GameObject& shine(eng::GameObject& emblem, std::string name, float y) {
  return kit::picture(emblem, std::move(name), kit::centred({300, 5}, {0, y}), {1.0f, 0.95f, 0.7f, 0.6f}, art::solid())
      .gameObject();
}

// A star drawn twice its size: the idle loop holds it between half and
// 0.55 of that.
eng::GameObject& fistStar(eng::GameObject& belt, std::string name, float x) {
  eng::GameObject& star = kit::picture(belt, std::move(name), kit::centred({84, 84}, {x, 58}), kit::gold, art::star())
                              .gameObject();
  star.transform().setLocalScale({0.5f, 0.5f, 1.0f});
  return star;
}

eng::GameObject& word(eng::GameObject& belt, std::string name, float x, std::string text) {
  eng::Text& t = kit::label(belt, std::move(name), kit::centred({140, 40}, {x, 0}), std::move(text), 22,
                            {0.25f, 0.12f, 0.02f, 1.0f});
  t.bold = true;
  return t.gameObject();
}

}  // namespace

// The emblem lies on the floor in front of the fighters, left of the page,
// and goes with the page. At four fifths of its size it fits beside the page
// on a 4:3 screen too, clear of the page and of the screen's edge.
void decorateMainPage(ForMenuAnimations& page) {
  eng::GameObject& root = page.gameObject();
  MenuPageAnims& anims = root.addComponent<MenuPageAnims>();
  eng::GameObject& emblem = kit::group(root, "Emblem", kit::centred({520, 150}, {-450, -225}));
  emblem.transform().setLocalScale(glm::vec3(0.8f));
  anims.MenuShine1 = shine(emblem, "MenuShine1", 44);
  anims.MenuShine2 = shine(emblem, "MenuShine2", -44);
  anims.MenuTyre1 = tyre(emblem, "MenuTyre1", -215);
  anims.MenuTyre2 = tyre(emblem, "MenuTyre2", 215);
  eng::Image& belt = kit::picture(emblem, "MenuBelt", kit::centred({360, 64}), kit::white,
                                  art::gradient("EmblemBelt", {1.0f, 0.85f, 0.3f, 1.0f}, {0.75f, 0.5f, 0.1f, 1.0f}));
  eng::GameObject& band = belt.gameObject();
  anims.MenuBelt = band;
  kit::picture(band, "Plate", kit::centred({70, 70}), kit::gold, art::coin());
  anims.RumbleTitle = word(band, "RumbleTitle", -100, "ROOFTOP");
  anims.CrownTitle = word(band, "CrownTitle", 102, "CHAMPION");
  anims.Char1 = fistStar(band, "Char1", -40);
  anims.Char2 = fistStar(band, "Char2", 40);
  anims.PlayBtn = root.find("OnPlayClickButton");
  anims.StoreBtn = root.find("StoreClcikButton");
}

void decorateRooftop(eng::GameObject& set) {
  ventFan(set);
  neonSign(set);
}

void dropIn(eng::GameObject& panel) {
  MoveUiBaseCanvas& move = panel.addComponent<MoveUiBaseCanvas>();
  move.effect = MoveUiBaseCanvas::EffectType::up;
  move.directPlay = true;
  move.time = 0.6f;
  move.delay = 0.4f;
  move.effectType = eng::EaseType::easeOutBack;
}

void popCornerButtons(eng::GameObject& canvas) {
  ThemeSelAnims& anims = canvas.addComponent<ThemeSelAnims>();
  anims.HomeBtn = canvas.find("HomeButton");
  anims.moreBtn = canvas.find("MoreGamesButton");
}

}  // namespace decor
