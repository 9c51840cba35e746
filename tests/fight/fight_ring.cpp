/*
 * Puts together a small scene from single components and steps it by hand, so that fight rules can
 * be tested without arena content. The constructor resets the statics before setting the tutorial
 * flag, and builds the engine before using the active scene. It ends with one frame so that
 * referee, roster and fighter have started; enemies are added afterwards.
 */
#include "tests/fight/fight_ring.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/look/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/prefs/memory_pref_store.h"
#include "fight/character_control.h"
#include "fight/enemy_character.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "progress/static_variables.h"
#include "tests/fight/fight_fixture.h"

namespace {

// Holds the parameters that enemies set and one state without a clip, so values can be read back
// but nothing is played. It is built once and shared by all animated enemies, which is possible
// because it is const.
std::shared_ptr<const eng::AnimatorController> enemyParameters() {
  static const auto c = [] {
    auto controller = std::make_shared<eng::AnimatorController>("EnemyParameters");
    controller->addBool("Run").addBool("BackRun").addInt("SelectedkickNumber").addInt("SelectedReactNumber");
    controller->addInt("SelectedDeadNumber").addTrigger("Hit").addTrigger("React").addTrigger("Dead");
    controller->addState("Idle", nullptr);
    return controller;
  }();
  return c;
}

}  // namespace

FightRing::FightRing(const char* tutoShown) {
  resetFightStatics();
  StaticVariables::tutoShown = tutoShown;
  eng::EngineConfig config;
  config.prefs = std::make_unique<eng::MemoryPrefStore>();
  engine = std::make_unique<eng::Engine>(std::move(config));
  eng::Scene& scene = eng::activeScene();
  referee = &scene.createObject("GameManager").addComponent<GameManager>();
  roster = &scene.createObject("EnemyManager").addComponent<EnemyManager>();
  // Each list gets one blank texture, so an enemy that picks its clothes from them does not meet
  // an empty list.
  for (auto* list : {&roster->_enemy1, &roster->_enemy2, &roster->_enemy3, &roster->_enemy4, &roster->_enemy5,
                     &roster->_enemy5Shirts})
    list->push_back(std::make_shared<eng::Texture>());
  fighterObject = &scene.createObject("Player");
  fighterObject->setTag("Player");
  // A yaw of 90 faces right, the side on which most tests place their enemy.
  fighterObject->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  fighter = &fighterObject->addComponent<CharacterControl>();
  fighter->bodyCollider = &fighterObject->addComponent<eng::CapsuleCollider>();
  frames(1);
}

EnemyCharacter& FightRing::enemy(float x, bool animated) {
  eng::GameObject& o = eng::activeScene().createObject("Enemy");
  o.setTag("Enemy");
  o.transform().setPosition({x, 0.0f, 0.0f});
  auto& e = o.addComponent<EnemyCharacter>();
  e.player = fighterObject;
  e.bodyCollider = &o.addComponent<eng::CapsuleCollider>();
  // Goes over the addresses of the two pointer members, so that each is filled with a box of its
  // own.
  for (auto* hand : {&e.handcollider1, &e.handCollider2}) {
    auto& box = o.createChild("Hand").addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    // Off until the enemy switches it on, so a resting hand lands no blow.
    box.setEnabled(false);
    *hand = &box;
  }
  // Without this part the enemy has no animator and no mainMesh, which is enough for tests of
  // places and selection.
  if (animated) {
    eng::GameObject& model = o.createChild("Model");
    model.addComponent<eng::Animator>().controller = enemyParameters();
    eng::GameObject& chest = model.createChild("Chest");
    // Every enemy gets a new material, so a fade on one body does not show on another.
    chest.addComponent<eng::MeshRenderer>().sharedMaterial = std::make_shared<eng::Material>();
    e.mainMesh = &chest;
  }
  return e;
}

void FightRing::frames(int count) {
  for (int i = 0; i < count; ++i) engine->step(1.0f / 60.0f);
}

void FightRing::seconds(float s) {
  // Measured on the game clock, so at a time scale of 0.5 one second takes about 120 steps instead
  // of 60. The wait may overrun by up to one step, and it needs a time scale above zero to end.
  const double until = eng::time().exactNow() + s;
  while (eng::time().exactNow() < until) engine->step(1.0f / 60.0f);
}
