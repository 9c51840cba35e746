/*
 * Assembles the player's fighter, the enemy templates, the tutorial's sparring partner and the
 * weapon meshes. A figure's rig is built first, because the parts it returns supply the limbs and
 * meshes that the rest is hooked to; the gameplay component then receives plain pointers to those
 * pieces. Enemies and the sparring partner take their looks from one table through enemyLook,
 * while the wardrobe dresses the player. Root heights and capsule centres are chosen together, so
 * changing one means changing the other. Weapons are combined from primitives, apart from the
 * figures.
 */
#include "scenes/arena_fighters.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/look/mesh_filter.h"
#include "engine/look/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/for_animation_event.h"
#include "fight/hand_collider.h"
#include "fight/tuto_enemy_character.h"
#include "scenes/arena_clips.h"
#include "scenes/arena_rig.h"
#include "scenes/wardrobe.h"

namespace {

// The fighter's origin stands higher than an enemy's, so an enemy frozen
// 0.4 below the fighter for a finishing move still stands on the floor.
constexpr float playerRootHeight = 0.8f;
constexpr float enemyRootHeight = 0.4f;

glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// A trigger box on a hand or foot, on its own child so the fighter can
// switch the trigger off without hiding the limb.
eng::GameObject& hitBox(eng::GameObject& limb, bool enemy, bool leg) {
  eng::GameObject& box = limb.createChild("HitBox");
  auto& trigger = box.addComponent<eng::BoxCollider>();
  trigger.isTrigger = true;
  // An enemy's fists are armed by its attacks, not while it walks about.
  trigger.setEnabled(!enemy);
  // A foot's box is longer along z than a hand's, which is a plain cube.
  trigger.size = leg ? glm::vec3{0.22f, 0.2f, 0.32f} : glm::vec3{0.22f};
  auto& hand = box.addComponent<HandCollider>();
  hand.enemy = enemy;
  hand.leg = leg;
  return box;
}

eng::CapsuleCollider& body(eng::GameObject& root, float radius, float centerY) {
  auto& capsule = root.addComponent<eng::CapsuleCollider>();
  capsule.radius = radius;
  capsule.height = 1.8f;
  capsule.center = {0.0f, centerY, 0.0f};
  return capsule;
}

}  // namespace

// A coroutine that keeps references to `scene` and `built`, so both must outlive the last step.
// Between steps the fighter is already in the scene but incomplete: after the first yield it has
// no CharacterControl, and after the second its hand and leg colliders are not yet assigned.
eng::BuildTask buildPlayerFighterInSteps(eng::Scene& scene, PlayerFighter& built) {
  eng::GameObject& root = scene.createObject("Player");
  root.setTag("Player");
  root.transform().setPosition({0.0f, playerRootHeight, 0.0f});
  root.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  const rig::Parts parts = wardrobe::buildPlayerFigure(root, playerRootHeight).parts;
  co_yield 1.0f / 3;

  auto& control = root.addComponent<CharacterControl>();
  control.bodyCollider = &body(root, 0.35f, 0.1f);
  root.addComponent<eng::Animator>().controller = clips::playerController();
  root.addComponent<ForAnimationEvent>();
  control.speed = 2.0f;
  control.damage = 12.0f;
  control.waitTimetoHit = 0.5f;
  co_yield 2.0f / 3;

  // The control gets the HitBox child objects themselves, not their colliders as an enemy does.
  // The last argument marks a leg, which also picks the box size.
  control.handCollider1 = &hitBox(*parts.handL, false, false);
  control.handCollider2 = &hitBox(*parts.handR, false, false);
  control.legCollider1 = &hitBox(*parts.footL, false, true);
  control.legCollider2 = &hitBox(*parts.footR, false, true);
  eng::GameObject& sight = root.createChild("LineCastTarget");
  // Straight ahead of the fighter by 3.5. With the root turned 90 degrees about y, its local z
  // points along the world's x.
  sight.transform().setLocalPosition({0.0f, 0.0f, 3.5f});
  control.lineCastTarget = &sight;
  eng::GameObject& follow = root.createChild("CameraTarget");
  // Filled in one go once everything it points to exists, so a caller must not use its pointers
  // before this last step.
  built = {&control, &root, &follow};
  co_yield 1.0f;
}

namespace {

// Each kind reads apart at a glance: its build, what it wears over the
// torso and on its head, its skin and its hair.
struct KindLook {
  glm::vec3 scale;
  float girth;
  // Each row repeats this colour as the first entry of `head`; changing only one leaves the two
  // different.
  glm::vec4 skin;
  glm::vec4 extra;
  // Serves twice: as the ending of the extra material's name and as the name handed to the rig.
  const char* extraName;
  heads::Look head;
  heads::Headwear headwear;
};

using heads::Hair;
using heads::Headwear;
// Indexed by the numeric value of enemyType, so rows must keep the enum's order. A kind added
// without a row would get a zeroed one, whose null extraName cannot be appended to a string in
// enemyLook.
const std::array<KindLook, enemyTypeCount> kindLooks{{
    {{1.0f, 1.0f, 1.0f}, 1.0f, rgb(0.8f, 0.62f, 0.48f), rgb(0.25f, 0.16f, 0.1f), "Vest",
     {rgb(0.8f, 0.62f, 0.48f), rgb(0.2f, 0.13f, 0.08f), Hair::crop, false, 0.5f}, Headwear::none},
    {{0.94f, 1.08f, 0.94f}, 0.9f, rgb(0.55f, 0.38f, 0.26f), rgb(0.4f, 0.42f, 0.45f), "Hoodie",
     {rgb(0.55f, 0.38f, 0.26f), rgb(0.05f, 0.04f, 0.04f), Hair::buzz, false, 0.7f}, Headwear::hood},
    {{1.06f, 1.04f, 1.06f}, 1.18f, rgb(0.9f, 0.75f, 0.62f), rgb(0.12f, 0.12f, 0.14f), "Jacket",
     {rgb(0.9f, 0.75f, 0.62f), rgb(0.35f, 0.22f, 0.12f), Hair::bald, true, 1.0f}, Headwear::none},
    {{0.92f, 0.9f, 0.92f}, 0.95f, rgb(0.42f, 0.3f, 0.2f), rgb(0.6f, 0.15f, 0.15f), "Scarf",
     {rgb(0.42f, 0.3f, 0.2f), rgb(0.75f, 0.12f, 0.08f), Hair::mohawk, false, 0.8f}, Headwear::band},
    {{1.12f, 1.0f, 1.12f}, 1.65f, rgb(0.85f, 0.66f, 0.55f), rgb(1.0f, 1.0f, 1.0f), "Shirt",
     {rgb(0.85f, 0.66f, 0.55f), rgb(0.45f, 0.45f, 0.45f), Hair::curls, true, 0.3f}, Headwear::cap},
}};

void hold(eng::GameObject& hand, EnemyCharacter& enemy) {
  eng::GameObject& w = hand.createChild("Weapon");
  w.transform().setLocalEulerAngles({-30.0f, 0.0f, 0.0f});
  auto& filter = w.addComponent<eng::MeshFilter>();
  auto steel = rig::material("Weapon", rgb(0.62f, 0.62f, 0.68f));
  steel->castsShadow = true;
  w.addComponent<eng::MeshRenderer>().sharedMaterial = steel;
  // No mesh is set here. The enemy keeps the filter, so a weapon's mesh can be put into the hand
  // later without rebuilding the object.
  enemy.weapon = &filter;
}

rig::Build enemyLook(enemyType kind) {
  const KindLook& k = kindLooks[static_cast<std::size_t>(kind)];
  rig::Build look;
  look.scale = k.scale;
  look.girth = k.girth;
  // The kind with a belly is also the one given the wider 0.5 capsule in buildEnemyTemplate; keep
  // the two tests together.
  look.belly = kind == enemyType::_enemy5;
  look.body = rig::material(std::string(enemyTypeName(kind)) + "Clothes", glm::vec4{1.0f});
  look.skin = rig::material(std::string(enemyTypeName(kind)) + "Skin", k.skin);
  look.shoes = rig::material(std::string(enemyTypeName(kind)) + "Shoes", rgb(0.1f, 0.08f, 0.07f));
  look.extra = rig::material(std::string(enemyTypeName(kind)) + k.extraName, k.extra);
  look.extraName = k.extraName;
  look.head = k.head;
  look.headwear = k.headwear;
  return look;
}

}  // namespace

rig::Build enemyFighterLook(enemyType kind) { return enemyLook(kind); }

// Look and body depend only on `kind`; `pace` supplies just the distance to keep from the player
// and the speed.
eng::Prefab buildEnemyTemplate(enemyType kind, const EnemyTemplateSpec& pace) {
  eng::Prefab prefab = eng::Prefab::create("Enemy" + std::string(enemyTypeName(kind)));
  eng::GameObject& root = prefab.root();
  root.setTag("Enemy");
  const rig::Parts parts = rig::build(root, enemyLook(kind), enemyRootHeight);
  auto& enemy = root.addComponent<EnemyCharacter>();
  enemy.bodyCollider = &body(root, kind == enemyType::_enemy5 ? 0.5f : 0.35f, 0.5f);
  enemy._type = kind;
  enemy.minDistancePlayer = pace.minDistancePlayer;
  enemy.speed = pace.speed;
  enemy.mainMesh = parts.torsoMesh;
  enemy.extraMesh = parts.extraMesh;
  // The animator sits on the rig's model, not on the root as the player's does.
  auto& moves = parts.model->addComponent<eng::Animator>();
  moves.controller = clips::enemyController();
  // An enemy waiting in line off screen is not posed: its limbs, fists and
  // weapon stay this close to its feet, with room for the camera's swing.
  moves.reach = 3.0f;
  // hitBox returns the child object, but an enemy keeps the BoxCollider on it. These triggers
  // start disabled, and through these pointers they can be switched on.
  enemy.handcollider1 = hitBox(*parts.handL, true, false).getComponent<eng::BoxCollider>();
  enemy.handCollider2 = hitBox(*parts.handR, true, false).getComponent<eng::BoxCollider>();
  hold(*parts.handR, enemy);
  return prefab;
}

void buildSparringPartner(eng::GameObject& parent, eng::GameObject& player) {
  eng::GameObject& root = parent.createChild("SparringPartner");
  // The offset is taken from the player, whose root stands at 0.8, so -0.4 brings this root to
  // enemyRootHeight. Changing either root height means changing this number too.
  root.transform().setPosition(player.transform().position() + glm::vec3{9.0f, -0.4f, 1.5f});
  // Built from the same rig, look and clips as an enemy of this kind, but driven by
  // TutoEnemyCharacter and given no hit boxes or weapon.
  const rig::Parts parts = rig::build(root, enemyLook(enemyType::_enemy1), enemyRootHeight);
  auto& dummy = root.addComponent<TutoEnemyCharacter>();
  dummy.bodyCollider = &body(root, 0.35f, 0.5f);
  dummy.player = &player;
  dummy.distance = 7.0f;
  dummy.speed = 1.5f;
  dummy.mainMesh = parts.torsoMesh;
  dummy.extraMesh = parts.extraMesh;
  parts.model->addComponent<eng::Animator>().controller = clips::enemyController();
}

namespace {

using Part = std::pair<std::shared_ptr<const eng::Mesh>, glm::mat4>;

// A piece of a weapon: a primitive of `size`, its centre `along` the grip axis.
Part piece(eng::Primitive shape, glm::vec3 size, float along, float side = 0.0f) {
  // Cylinders and capsules are 2 units tall before scaling and the other shapes 1. Dividing by
  // that makes size.y the real length: a 0.3 handle is scaled by 0.15.
  const float height = (shape == eng::Primitive::cylinder || shape == eng::Primitive::capsule) ? 2.0f : 1.0f;
  // A weapon runs down the hand's negative y, so a larger `along` lies further from the grip;
  // `side` shifts the piece along z.
  glm::mat4 m = glm::translate(glm::mat4{1.0f}, {0.0f, -along, side});
  m = glm::scale(m, {size.x, size.y / height, size.z});
  return {eng::primitiveMesh(shape), m};
}

std::vector<Part> weaponParts(const std::string& name) {
  using eng::Primitive;
  // Pieces must meet end to end: the handle spans -0.05 to 0.25 along the grip and the barrel 0.25
  // to 0.75.
  if (name == "bat") return {piece(Primitive::cylinder, {0.06f, 0.3f, 0.06f}, 0.1f), piece(Primitive::cylinder, {0.11f, 0.5f, 0.11f}, 0.5f)};
  if (name == "pipe") return {piece(Primitive::cylinder, {0.07f, 0.85f, 0.07f}, 0.3f)};
  if (name == "knife") return {piece(Primitive::cube, {0.05f, 0.14f, 0.05f}, 0.0f), piece(Primitive::cube, {0.02f, 0.28f, 0.07f}, 0.2f)};
  // The head's `side` of 0.1 pushes it off the shaft, so it spans -0.02 to 0.22 in z and the blade
  // sticks out one way.
  if (name == "axe") return {piece(Primitive::cylinder, {0.06f, 0.65f, 0.06f}, 0.22f), piece(Primitive::cube, {0.04f, 0.16f, 0.24f}, 0.48f, 0.1f)};
  if (name == "bottle") return {piece(Primitive::cylinder, {0.04f, 0.12f, 0.04f}, 0.02f), piece(Primitive::cylinder, {0.1f, 0.24f, 0.1f}, 0.2f)};
  if (name == "hammer") return {piece(Primitive::cylinder, {0.05f, 0.45f, 0.05f}, 0.15f), piece(Primitive::cube, {0.12f, 0.1f, 0.26f}, 0.38f)};
  if (name == "chain") {
    std::vector<Part> links;
    // Seven balls 0.08 apart, the last centred at 0.48; at 0.07 across, neighbours leave a gap of
    // 0.01.
    for (int i = 0; i < 7; ++i) links.push_back(piece(Primitive::sphere, glm::vec3{0.07f}, 0.08f * static_cast<float>(i)));
    return links;
  }
  // Names are matched exactly, case included. An unknown one stops here instead of giving an empty
  // mesh.
  throw std::invalid_argument("no weapon mesh called \"" + name + "\"");
}

}  // namespace

// Combines the parts afresh on each call and keeps nothing here. The exception for an unknown name
// passes through to the caller.
std::shared_ptr<const eng::Mesh> weaponMesh(const std::string& name) {
  return eng::combineMeshes("Weapon_" + name, weaponParts(name));
}
