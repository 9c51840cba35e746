/*
 * Builds a whole fight scene in small steps, each yielding how full the loading bar should be,
 * from 0 to 1. buildArenaInSteps() sets the order and runs the other builders as tasks inside its
 * own, scaling their progress to a part of the bar. The order matters: the camera comes before the
 * audio manager, the player before the camera's target and the tutorial, and the HUD before the
 * settings of the game manager it makes. buildArenaScene() runs the same steps in one go, and
 * registerArenaScenes() hands them to the scene manager to run bit by bit.
 */
#include "scenes/arena_scenes.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/look/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fight/arena_content.h"
#include "fight/camera_effect.h"
#include "fight/enemy_creator.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/levels_manager.h"
#include "fight/tutorial_manager.h"
#include "input/new_swipe_script.h"
#include "progress/fought_level.h"
#include "progress/level_table.h"
#include "scenes/arena_effects.h"
#include "scenes/arena_fighters.h"
#include "scenes/arena_stage.h"
#include "scenes/audio_builder.h"
#include "scenes/art.h"
#include "scenes/fight_hud.h"
#include "scenes/game_content.h"
#include "scenes/ui_kit.h"

namespace {

// Where a part's own progress puts the whole arena's bar, given the share of
// the bar the part fills.
float share(float from, float to, float partDone) { return from + (to - from) * partDone; }

// The camera comes first: the audio manager takes its effects source.
CameraEffect& fightCamera(eng::Scene& scene, const ArenaSpec& arena) {
  // The follow script is returned without a target, as the player does not exist yet;
  // buildArenaInSteps() sets it later.
  eng::GameObject& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.addComponent<eng::Camera>();
  camera.backgroundColor = arena.look.sky;
  camera.fieldOfView = 50.0f;
  cam.addComponent<eng::AudioSource>();
  auto& follow = cam.addComponent<CameraEffect>();
  follow.yOffset = 1.5f;
  follow.distance = 5.6f;
  follow.lookOffset = 0.35f;
  return follow;
}

levelsData sceneValues(int arenaIndex) {
  // With no table loaded, or a record number past its end, the HUD gets default values.
  const int record = FoughtLevel::in(arenaIndex).number();
  if (levelTableLoaded() && record < static_cast<int>(levelTable().size()))
    return levelTable()[static_cast<std::size_t>(record)];
  return {};
}

// The weapons first, then each enemy kind's cloths and template, a step each.
eng::BuildTask dressRoster(EnemyManager& roster, const ArenaContent& content, const ArenaSpec& arena) {
  // One piece for the weapons and one for each kind. With five kinds the yields are 1/6, 2/6 and
  // so on up to 1.
  constexpr float pieces = 1.0f + enemyTypeCount;
  float done = 0.0f;
  for (const std::string& name : content.weapons) roster.weaponMeshes.push_back(weaponMesh(name));
  co_yield ++done / pieces;
  // Indexed by the number of the enemy kind, so the order must follow the enum, and a further kind
  // needs a further entry here.
  EnemyManager::Textures* lists[] = {&roster._enemy1, &roster._enemy2, &roster._enemy3, &roster._enemy4,
                                     &roster._enemy5};
  for (int k = 0; k < enemyTypeCount; ++k) {
    const auto kind = static_cast<enemyType>(k);
    const EnemyKindLook& look = content.kinds[static_cast<std::size_t>(k)];
    int n = 0;
    for (const ClothSpec& c : look.textures)
      lists[k]->push_back(art::pattern(std::string(enemyTypeName(kind)) + "_" + std::to_string(n++), c.a, c.b, c.stripes, c.checks));
    if (kind == enemyType::_enemy5) {
      // Counts from 0 again, since the shirts have names of their own.
      n = 0;
      for (const ClothSpec& c : look.shirts)
        roster._enemy5Shirts.push_back(art::pattern("_enemy5Shirt_" + std::to_string(n++), c.a, c.b, c.stripes, c.checks));
    }
    // The arena's templates are matched to the kinds by position, like the looks above.
    roster._enemisPrefab.push_back(buildEnemyTemplate(kind, arena.templates[static_cast<std::size_t>(k)]));
    co_yield ++done / pieces;
  }
}

eng::GameObject& marker(eng::GameObject& layout, const MarkerSettings& m, int number) {
  eng::GameObject& o = layout.createChild("Marker" + std::to_string(number));
  // Assigns only the settings part of the component, so whatever else EnemyCreator holds keeps its
  // initial state.
  static_cast<MarkerSettings&>(o.addComponent<EnemyCreator>()) = m;
  return o;
}

// The manager with every level's layout of markers, a level per step, then
// the camera poses; `built` is set by the first step.
eng::BuildTask levels(eng::Scene& scene, const ArenaSpec& arena, LevelsManager*& built) {
  // One piece for each level and a last one for all camera poses together.
  const float pieces = static_cast<float>(arena.levels.size() + 1);
  float done = 0.0f;
  eng::GameObject& root = scene.createObject("LevelsManager");
  auto& manager = root.addComponent<LevelsManager>();
  // Set before the first yield, so the caller has the manager once it has taken a step. The task
  // writes through a reference, so the caller's pointer must still exist at that time.
  built = &manager;
  eng::GameObject& layouts = root.createChild("Levels");
  eng::GameObject& starts = root.createChild("StartPoints");
  eng::GameObject& poses = root.createChild("CameraPoses");
  for (std::size_t i = 0; i < arena.levels.size(); ++i) {
    const LevelLayout& level = arena.levels[i];
    eng::GameObject& layout = layouts.createChild("Level" + std::to_string(i + 1));
    int number = 1;
    for (const MarkerSettings& m : level.markers) marker(layout, m, number++);
    // Layouts are built complete but switched off, so no level's markers are active at the start.
    layout.setActive(false);
    manager.levls.emplace_back(layout);
    eng::GameObject& start = starts.createChild("Start" + std::to_string(i + 1));
    start.transform().setPosition(level.startPoint);
    // Added in the same turn as the layout, so entry i of both lists belongs to the same level.
    manager.startPos.emplace_back(start);
    co_yield ++done / pieces;
  }
  int number = 1;
  for (const CameraPose& pose : arena.cameraPoses) {
    eng::GameObject& p = poses.createChild("Pose" + std::to_string(number++));
    p.transform().setPosition(pose.position);
    p.transform().setEulerAngles(pose.rotation);
    manager.camPos.emplace_back(p);
  }
  manager.selectedCam = arena.levels[static_cast<std::size_t>(FoughtLevel::in(0).place)].camera;
  co_yield ++done / pieces;
}

// Builds the tutorial whole and leaves it switched off. The text board and arrow are also off by
// themselves, so switching on the root does not show them yet.
eng::GameObject& tutorial(eng::Scene& scene, eng::GameObject& player) {
  eng::GameObject& root = scene.createObject("Tutorial");
  auto& manager = root.addComponent<TutorialManager>();
  eng::GameObject& ui = root.createChild("TutorialCanvas");
  ui.addComponent<eng::RectTransform>();
  ui.addComponent<eng::Canvas>().sortingOrder = 5;
  manager._textBoard = &kit::picture(ui, "TextBoard", {.anchor = {0.5f, 0.78f}, .size = {620.0f, 90.0f}},
                                     {0.05f, 0.05f, 0.1f, 0.75f}, art::roundedPanel());
  manager.textTuto = &kit::label(ui, "TutorialText", {.anchor = {0.5f, 0.78f}, .size = {600.0f, 80.0f}}, "", 38);
  manager._arrow = &kit::picture(ui, "Arrow", kit::centred({220.0f, 120.0f}, {0.0f, -60.0f}), {1.0f, 0.85f, 0.2f, 0.9f},
                                 art::arrow());
  manager._textBoard->gameObject().setActive(false);
  manager._arrow->gameObject().setActive(false);
  // Placed under the root, so the partner is switched on and off with the rest of the tutorial.
  buildSparringPartner(root, player);
  root.setActive(false);
  return root;
}

void giveEffects(GameManager& referee) {
  const ArenaEffects effects = buildArenaEffects();
  referee._hitParticle = effects.playerStruck;
  referee._hitParticle1 = effects.spark;
  referee._specialHitEffect = effects.finisher;
  referee.scorePopUpeffect = effects.scorePopUp;
}

}  // namespace

// Every part of an arena yields after each piece it builds, so a load through
// the loading screen does a little per frame and the bar climbs steadily.
// Each part fills its own share of the bar, about its number of pieces.
eng::BuildTask buildArenaInSteps(eng::Scene& scene, const ArenaContent& content, int arenaIndex) {
  // An index outside the content throws here, before anything is added to the scene. The reference
  // is used across all later yields, so the scene and the content must outlive the task.
  const ArenaSpec& arena = content.arenas.at(static_cast<std::size_t>(arenaIndex));
  // The camera carries the effects source, so it comes before the audio manager.
  CameraEffect& camera = fightCamera(scene, arena);
  buildAudioManager(scene);
  co_yield 0.02f;
  // Each turn runs one step of the part and passes its progress on; step() ends the loop when the
  // part is done. Halfway through the stage the bar is at 0.02 + 0.38 * 0.5 = 0.21.
  for (eng::BuildTask part = buildArenaStageInSteps(scene, arena); part.step();)
    co_yield share(0.02f, 0.4f, part.progress());
  // Filled in by the steps below, so it is read only after the loop has ended. The HUD further
  // down works the same way.
  PlayerFighter player;
  for (eng::BuildTask part = buildPlayerFighterInSteps(scene, player); part.step();)
    co_yield share(0.4f, 0.47f, part.progress());
  // The earliest point at which the camera can be told whom to follow.
  camera.target = player.cameraTarget;
  FightHud hud;
  for (eng::BuildTask part = buildFightHudInSteps(scene, sceneValues(arenaIndex), hud); part.step();)
    co_yield share(0.47f, 0.7f, part.progress());
  // The game manager comes out of the HUD's steps, so its arena and effects are set here.
  hud.gameManager->arenaIndex = arenaIndex;
  giveEffects(*hud.gameManager);
  co_yield 0.72f;

  EnemyManager& roster = scene.createObject("EnemyManager").addComponent<EnemyManager>();
  for (eng::BuildTask part = dressRoster(roster, content, arena); part.step();)
    co_yield share(0.72f, 0.86f, part.progress());
  // Null until the first step of levels(), and used only after its last.
  LevelsManager* manager = nullptr;
  for (eng::BuildTask part = levels(scene, arena, manager); part.step();)
    co_yield share(0.86f, 0.98f, part.progress());
  // Needs both the finished levels manager, which holds the tutorial, and the player, whom the
  // sparring partner is given.
  manager->tutoreialObj = &tutorial(scene, *player.root);
  scene.createObject("SwipeInput").addComponent<NewSwipeScript>().MinswipesLength = 30.0f;
}

void buildArenaScene(eng::Scene& scene, const ArenaContent& content, int arenaIndex) {
  // Takes all the steps at once and ignores the progress, for callers that need the scene complete
  // on return.
  buildArenaInSteps(scene, content, arenaIndex).finish();
}

// Scenes SS_Level1 to SS_Level4 stand for arenas 0 to 3. Each builder keeps its own copy of the
// index and asks for the content only when it runs, so the content need not be loaded when the
// scenes are registered.
void registerArenaScenes(eng::SceneManager& scenes) {
  // Built a piece per frame, so the loading bar moves while an arena loads.
  for (int i = 0; i < 4; ++i)
    scenes.registerScene("SS_Level" + std::to_string(i + 1),
                         eng::SceneBuilder([i](eng::Scene& s) { return buildArenaInSteps(s, loadedArenaContent(), i); }));
}
