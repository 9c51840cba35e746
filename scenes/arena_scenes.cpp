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
#include "progress/level_table.h"
#include "progress/static_variables.h"
#include "scenes/arena_effects.h"
#include "scenes/arena_fighters.h"
#include "scenes/arena_stage.h"
#include "scenes/audio_builder.h"
#include "scenes/art.h"
#include "scenes/fight_hud.h"
#include "scenes/game_content.h"
#include "scenes/ui_kit.h"

namespace {

int levelInArena() { return levelInTheme(StaticVariables::selectedLevel); }

// The camera comes first: the audio manager takes its effects source.
CameraEffect& fightCamera(eng::Scene& scene, const ArenaSpec& arena) {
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
  const int record = arenaIndex * levelsPerTheme + levelInArena();
  if (levelTableLoaded() && record < static_cast<int>(levelTable().size()))
    return levelTable()[static_cast<std::size_t>(record)];
  return {};
}

void dressRoster(EnemyManager& roster, const ArenaContent& content, const ArenaSpec& arena) {
  for (const std::string& name : content.weapons) roster.weaponMeshes.push_back(weaponMesh(name));
  EnemyManager::Textures* lists[] = {&roster._enemy1, &roster._enemy2, &roster._enemy3, &roster._enemy4,
                                     &roster._enemy5};
  for (int k = 0; k < enemyTypeCount; ++k) {
    const auto kind = static_cast<enemyType>(k);
    const EnemyKindLook& look = content.kinds[static_cast<std::size_t>(k)];
    int n = 0;
    for (const ClothSpec& c : look.textures)
      lists[k]->push_back(art::pattern(std::string(enemyTypeName(kind)) + "_" + std::to_string(n++), c.a, c.b, c.stripes, c.checks));
    roster._enemisPrefab.push_back(buildEnemyTemplate(kind, arena.templates[static_cast<std::size_t>(k)]));
  }
  int n = 0;
  for (const ClothSpec& c : content.kinds[4].shirts)
    roster._enemy5Shirts.push_back(art::pattern("_enemy5Shirt_" + std::to_string(n++), c.a, c.b, c.stripes, c.checks));
}

eng::GameObject& marker(eng::GameObject& layout, const MarkerSettings& m, int number) {
  eng::GameObject& o = layout.createChild("Marker" + std::to_string(number));
  static_cast<MarkerSettings&>(o.addComponent<EnemyCreator>()) = m;
  return o;
}

LevelsManager& levels(eng::Scene& scene, const ArenaSpec& arena) {
  eng::GameObject& root = scene.createObject("LevelsManager");
  auto& manager = root.addComponent<LevelsManager>();
  eng::GameObject& layouts = root.createChild("Levels");
  eng::GameObject& starts = root.createChild("StartPoints");
  eng::GameObject& poses = root.createChild("CameraPoses");
  for (std::size_t i = 0; i < arena.levels.size(); ++i) {
    const LevelLayout& level = arena.levels[i];
    eng::GameObject& layout = layouts.createChild("Level" + std::to_string(i + 1));
    int number = 1;
    for (const MarkerSettings& m : level.markers) marker(layout, m, number++);
    layout.setActive(false);
    manager.levls.emplace_back(layout);
    eng::GameObject& start = starts.createChild("Start" + std::to_string(i + 1));
    start.transform().setPosition(level.startPoint);
    manager.startPos.emplace_back(start);
  }
  int number = 1;
  for (const CameraPose& pose : arena.cameraPoses) {
    eng::GameObject& p = poses.createChild("Pose" + std::to_string(number++));
    p.transform().setPosition(pose.position);
    p.transform().setEulerAngles(pose.rotation);
    manager.camPos.emplace_back(p);
  }
  manager.selectedCam = arena.levels[static_cast<std::size_t>(levelInArena())].camera;
  return manager;
}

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

const ArenaContent& loadedContent() {
  if (!arenaContentLoaded()) loadArenaContent(contentDirectory() / "arenas.json");
  return arenaContent();
}

}  // namespace

eng::BuildTask buildArenaInSteps(eng::Scene& scene, const ArenaContent& content, int arenaIndex) {
  const ArenaSpec& arena = content.arenas.at(static_cast<std::size_t>(arenaIndex));
  // The camera carries the effects source, so it comes before the audio manager.
  CameraEffect& camera = fightCamera(scene, arena);
  buildAudioManager(scene);
  co_yield 0.1f;
  buildArenaStage(scene, arena);
  co_yield 0.3f;
  const PlayerFighter player = buildPlayerFighter(scene);
  camera.target = player.cameraTarget;
  co_yield 0.5f;
  const FightHud hud = buildFightHud(scene, sceneValues(arenaIndex));
  hud.gameManager->arenaIndex = arenaIndex;
  giveEffects(*hud.gameManager);
  co_yield 0.7f;

  eng::GameObject& roster = scene.createObject("EnemyManager");
  dressRoster(roster.addComponent<EnemyManager>(), content, arena);
  levels(scene, arena).tutoreialObj = &tutorial(scene, *player.root);
  scene.createObject("SwipeInput").addComponent<NewSwipeScript>().MinswipesLength = 30.0f;
}

void buildArenaScene(eng::Scene& scene, const ArenaContent& content, int arenaIndex) {
  eng::BuildTask steps = buildArenaInSteps(scene, content, arenaIndex);
  while (steps.step()) {
  }
}

void registerArenaScenes(eng::SceneManager& scenes) {
  // Built a part per frame, so the loading bar moves while an arena loads.
  for (int i = 0; i < 4; ++i)
    scenes.registerScene("SS_Level" + std::to_string(i + 1),
                         eng::SceneBuilder([i](eng::Scene& s) { return buildArenaInSteps(s, loadedContent(), i); }));
}
