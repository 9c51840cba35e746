#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/camera.h"
#include "engine/look/light.h"
#include "engine/math/portable_math.h"
#include "fight/enemy_enums.h"
#include "menus/menu_manager.h"
#include "menus/menu_unlock_element_check.h"
#include "scenes/arena_clips.h"
#include "scenes/arena_effects.h"
#include "scenes/arena_dressing.h"
#include "scenes/arena_fighters.h"
#include "scenes/arena_rig.h"
#include "scenes/art.h"
#include "scenes/menu_stage_decorations.h"
#include "scenes/menu_stage_parts.h"
#include "scenes/menu_stage_shop.h"
#include "scenes/wardrobe.h"
#include "uianim/menu_character.h"

namespace {

// The rooftop the fighters stand on, thirty metres above the street.
constexpr float roofY = 30.0f;
const glm::vec3 stand{-2.29f, roofY, 16.5f};
constexpr float standYaw = 338.89f;
const glm::vec3 crateTop{-0.9f, roofY + 0.9f, 15.1f};
// The opponent comes running from the far corner of the roof to its mark.
const glm::vec3 opponentStart{-6.9f, 29.879f, 21.9f};
constexpr float opponentYaw = 139.3f;
// Between the two fighters, at chest height: what the intro looks at.
const glm::vec3 ring{-2.97f, roofY + 0.9f, 17.3f};
constexpr float ringYaw = 229.5f;  // looking across the two fighters

glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

glm::vec3 forwardOf(float yaw) {
  const float r = glm::radians(yaw);
  return {eng::sin(r), 0.0f, eng::cos(r)};
}


// The fly-in: from high over the street down to the fight on the roof; its
// end hands over to the controller.
std::shared_ptr<const eng::AnimatorController> flyIn(glm::vec3 end, float yaw) {
  auto clip = std::make_shared<eng::AnimationClip>("FlyIn", 3.0f);
  const glm::vec3 high = end + glm::vec3{-6.0f, 9.0f, -10.0f};
  clip->addCurve("", eng::AnimatedProperty::localPosition,
                 {{0.0f, high}, {1.8f, end + glm::vec3{-1.5f, 2.0f, -3.0f}}, {3.0f, end}});
  clip->addCurve("", eng::AnimatedProperty::localEulerAngles,
                 {{0.0f, {40.0f, yaw - 40.0f, 0.0f}}, {1.8f, {15.0f, yaw - 10.0f, 0.0f}}, {3.0f, {3.0f, yaw, 0.0f}}});
  clip->addEvent(2.95f, "OnCompleteAnimation");
  auto c = std::make_shared<eng::AnimatorController>("MenuCamera");
  c->addState("FlyIn", clip);
  c->validate();
  return c;
}

void lights(eng::Scene& scene) {
  eng::GameObject& key = scene.createObject("KeyLight");
  key.transform().setEulerAngles({45.0f, 200.0f, 0.0f});
  auto& k = key.addComponent<eng::Light>();
  k.color = {1.0f, 0.88f, 0.72f};
  k.ambient = 0.38f;
  k.shadowHeight = roofY;
  eng::GameObject& fill = scene.createObject("FillLight");
  fill.transform().setEulerAngles({20.0f, 40.0f, 0.0f});
  auto& f = fill.addComponent<eng::Light>();
  f.color = {0.45f, 0.55f, 1.0f};
  f.intensity = 0.5f;
  f.ambient = 0.0f;
}

void roof(eng::GameObject& set) {
  auto tar = rig::material("RoofTar", glm::vec4{1.0f});
  tar->mainTexture = art::pattern("RoofTiles", rgb(0.3f, 0.3f, 0.33f), rgb(0.24f, 0.24f, 0.27f), 10, true);
  rig::mesh(set, "Roof", eng::Primitive::cube, {-3.0f, roofY - 0.25f, 18.0f}, {16.0f, 0.5f, 14.0f}, tar);
  auto brick = rig::material("Parapet", glm::vec4{1.0f});
  brick->mainTexture = art::bricks("ParapetBricks", rgb(0.55f, 0.25f, 0.18f), rgb(0.3f, 0.15f, 0.1f));
  brick->textureScale = {8.0f, 1.0f};
  rig::mesh(set, "ParapetBack", eng::Primitive::cube, {-3.0f, roofY + 0.4f, 24.8f}, {16.0f, 0.8f, 0.4f}, brick);
  rig::mesh(set, "ParapetLeft", eng::Primitive::cube, {-10.8f, roofY + 0.4f, 18.0f}, {0.4f, 0.8f, 14.0f}, brick);
  rig::mesh(set, "ParapetRight", eng::Primitive::cube, {4.8f, roofY + 0.4f, 18.0f}, {0.4f, 0.8f, 14.0f}, brick);
  auto steel = rig::material("RoofSteel", rgb(0.42f, 0.45f, 0.5f));
  rig::mesh(set, "WaterTank", eng::Primitive::cylinder, {-8.0f, roofY + 2.2f, 22.5f}, {2.2f, 1.2f, 2.2f}, steel);
  for (float x : {-8.8f, -7.2f})
    rig::mesh(set, "TankLeg", eng::Primitive::cube, {x, roofY + 0.5f, 22.5f}, {0.15f, 1.0f, 0.15f}, steel);
  rig::mesh(set, "AirVent", eng::Primitive::cube, {2.6f, roofY + 0.5f, 22.8f}, {1.6f, 1.0f, 1.2f}, steel);
  rig::mesh(set, "Antenna", eng::Primitive::cylinder, {3.6f, roofY + 2.5f, 13.0f}, {0.08f, 2.5f, 0.08f}, steel);
  auto lamp = rig::material("AntennaLamp", rgb(1.0f, 0.25f, 0.2f));
  rig::mesh(set, "AntennaLamp", eng::Primitive::sphere, {3.6f, roofY + 5.05f, 13.0f}, glm::vec3{0.2f}, lamp);
  // Two lamps on posts light the roof where the fighters stand.
  auto bulb = rig::material("RoofLampBulb", rgb(1.0f, 0.88f, 0.6f));
  bulb->shader = "Unlit";
  for (glm::vec3 at : {glm::vec3{-9.8f, roofY, 20.0f}, glm::vec3{3.9f, roofY, 24.0f}}) {
    rig::mesh(set, "RoofLampPost", eng::Primitive::cylinder, at + glm::vec3{0.0f, 1.6f, 0.0f}, {0.12f, 1.6f, 0.12f},
              steel);
    rig::mesh(set, "RoofLampBulb", eng::Primitive::sphere, at + glm::vec3{0.0f, 3.3f, 0.0f}, glm::vec3{0.4f}, bulb);
    dressing::lightPool(set, at, 4.0f, rgb(1.0f, 0.75f, 0.4f) * 0.45f);
  }
}

// Towers around the roof, lit windows on dark walls, so every camera marker
// has a skyline behind it.
void skyline(eng::GameObject& set) {
  auto windows = rig::material("TowerWindows", glm::vec4{1.0f});
  // Windows about a metre and a half apart, some of them lit; unlit by the
  // roof's lights, so the city glows against the night.
  windows->shader = "Unlit";
  windows->mainTexture = art::windows("TowerWindows", rgb(0.09f, 0.1f, 0.15f), rgb(0.95f, 0.8f, 0.45f));
  windows->textureScale = {1.2f, 4.0f};
  struct Tower {
    glm::vec3 at;
    glm::vec3 size;
  };
  const Tower towers[] = {{{-22.0f, 22.0f, 40.0f}, {10.0f, 44.0f, 10.0f}}, {{-6.0f, 18.0f, 48.0f}, {12.0f, 36.0f, 9.0f}},
                          {{12.0f, 25.0f, 42.0f}, {9.0f, 50.0f, 9.0f}},    {{26.0f, 16.0f, 24.0f}, {10.0f, 32.0f, 12.0f}},
                          {{24.0f, 20.0f, 2.0f}, {9.0f, 40.0f, 9.0f}},     {{-28.0f, 17.0f, 10.0f}, {11.0f, 34.0f, 11.0f}},
                          {{-14.0f, 12.0f, -10.0f}, {12.0f, 24.0f, 10.0f}}, {{8.0f, 14.0f, -8.0f}, {10.0f, 28.0f, 10.0f}}};
  for (const Tower& t : towers) rig::mesh(set, "Tower", eng::Primitive::cube, t.at, t.size, windows);
  auto street = rig::material("Street", rgb(0.08f, 0.08f, 0.1f));
  rig::mesh(set, "Street", eng::Primitive::plane, {0.0f, 0.0f, 18.0f}, glm::vec3{12.0f}, street);
}

eng::GameObject& marker(eng::Scene& scene, const char* name, glm::vec3 at, float yaw) {
  eng::GameObject& m = scene.createObject(name);
  m.transform().setPosition(at);
  m.transform().setEulerAngles({0.0f, yaw, 0.0f});
  return m;
}

}  // namespace

MenuManager& buildStageCamera(eng::Scene& scene) {
  eng::GameObject& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  const glm::vec3 view = ring + glm::vec3{0.76f, 0.0f, 0.65f} * 4.5f;
  cam.transform().setPosition(view);
  cam.transform().lookAt(ring);
  auto& camera = cam.addComponent<eng::Camera>();
  camera.backgroundColor = rgb(0.05f, 0.06f, 0.14f);
  camera.fieldOfView = 50.0f;
  cam.addComponent<eng::AudioSource>();
  cam.addComponent<eng::Animator>().controller = flyIn(view, ringYaw);
  MenuManager& manager = cam.addComponent<MenuManager>();
  stockCounter(cam.addComponent<MenuUnlockElementCheck>());
  return manager;
}

void buildStageSet(eng::Scene& scene) {
  eng::GameObject& set = scene.createObject("Set");
  roof(set);
  skyline(set);
  decor::decorateRooftop(set);
  lights(scene);
}

// Each marker is set from where its page's camera stands and the way it
// looks: the main page keeps the fighters on the left of the screen, the
// arena choice looks over the fighter's shoulder, the store at the water tank,
// the settings at the fighter from its side, the upgrades at the fighter's front.
void buildStageMarkers(eng::Scene& scene, MenuManager& manager) {
  const glm::vec3 side{0.76f, 0.0f, 0.65f};  // across the two fighters, on the side the fighter faces
  const glm::vec3 facing = forwardOf(standYaw);
  auto view = [&](const char* name, glm::vec3 camera, float yaw, float drop) -> eng::GameObject& {
    return marker(scene, name, camera + forwardOf(yaw) * manager.distance - glm::vec3{0, drop, 0}, yaw);
  };
  manager.target = view("introTarget", ring + side * 4.5f, ringYaw, 0.0f);
  manager.defaultTarget = view("defaultTarget", ring + side * 6.0f + glm::vec3{0, 0.2f, 0}, ringYaw + 14.0f, 0.3f);
  manager.playBtnTarget =
      view("playBtnTarget", stand - facing * 4.0f + glm::vec3{0, 2.2f, 0}, standYaw, 1.0f);
  manager.storeBtTargt = view("storeBtTargt", glm::vec3{-1.5f, roofY + 1.4f, 17.5f}, 318.0f, 0.2f);
  manager.settingBtnTarget = view("settingBtnTarget", stand + forwardOf(standYaw - 90.0f) * 5.0f + glm::vec3{0, 1.3f, 0},
                                  standYaw + 90.0f + 12.0f, 0.4f);
  // The camera reaches the upgrades still turned the way the arena and level
  // choice look, and swings round to the fighter's front only slowly; the
  // marker stands a little behind the fighter's right-hand side of that whole
  // swing, so the fighter stays on the left of the screen, clear of the page,
  // from the first frame to the last.
  manager.upgradeTarget = marker(scene, "upgradeTarget", stand + glm::vec3{0, 1.0f, 1.2f}, standYaw - 130.0f);
}

void buildStageFighters(eng::Scene& scene, MenuManager& manager) {
  // The fighter waits on a crate beside the stand and jumps down onto it.
  eng::GameObject& set = *scene.find("Set");
  auto wood = rig::material("StageCrate", rgb(0.55f, 0.38f, 0.2f));
  wood->mainTexture = art::pattern("StageCratePlanks", rgb(0.55f, 0.38f, 0.2f), rgb(0.38f, 0.25f, 0.12f), 5, false);
  rig::mesh(set, "Crate", eng::Primitive::cube, crateTop - glm::vec3{0, 0.45f, 0}, glm::vec3{0.9f}, wood);
  eng::GameObject& crate = scene.createObject("FighterSpot");
  crate.transform().setPosition(crateTop);
  crate.transform().setEulerAngles({0.0f, standYaw, 0.0f});
  eng::GameObject& fighter = crate.createChild("Player");
  const wardrobe::Fighter figure = wardrobe::buildPlayerFigure(fighter, 0.0f);
  if (auto* counter = manager.gameObject().getComponent<MenuUnlockElementCheck>()) wardrobe::wire(*counter, figure);
  fighter.addComponent<MenuCharacter>();
  auto& moves = fighter.addComponent<eng::Animator>();
  moves.controller = clips::menuFighterController({"Onjump"}, {"HitParticleOnFlipHit"});
  manager.player = moves;

  eng::GameObject& opponent = scene.createObject("Opponent");
  opponent.transform().setPosition(opponentStart);
  opponent.transform().setEulerAngles({0.0f, opponentYaw, 0.0f});
  // Its mark lies a little below the roof; its feet stand on it all the same.
  const rig::Parts body = rig::build(opponent, enemyFighterLook(enemyType::_enemy3), -(roofY - opponentStart.y));
  auto& falls = body.model->addComponent<eng::Animator>();
  falls.controller = clips::enemyController();
  manager.enemy = falls;

  eng::GameObject& blow = scene.createObject("_partiPos");
  blow.transform().setPosition(glm::vec3{-3.65f, roofY + 1.5f, 18.077f});
  manager._partiPos = blow;
  const ArenaEffects effects = buildArenaEffects();
  manager._hitParticle1 = effects.spark;
  manager._hitParticle2 = effects.finisher;
}
