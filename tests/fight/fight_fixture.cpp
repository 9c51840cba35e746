/*
 * Starts a game in memory and steps it in frames of 1/60 s for tests that play whole arenas. The
 * shared statics are reset first, then the engine is built on an empty store, and only then are
 * content and scenes set up, since registration goes through the running engine.
 */
#include "tests/fight/fight_fixture.h"

#include "engine/core/scene_manager.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/hand_collider.h"
#include "fight/score_particle.h"
#include "fight/tutorial_manager.h"
#include "input/new_swipe_script.h"
#include "progress/static_variables.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

// These values outlive an engine, so one left out here would carry over into the next test of the
// same process.
void resetFightStatics() {
  StaticVariables::reset();
  HandCollider::specialHit = false;
  TutorialManager::tutoDone = false;
  EnemyManager::demoCount = 0.0f;
  GameManager::LevelFailCount2 = 0;
  ScoreParticle::val = 0;
  NewSwipeScript::swipesDirection = swipes::None;
}

FightLaunch::FightLaunch(std::uint64_t seed) {
  resetFightStatics();
  eng::EngineConfig config;
  config.seed = seed;
  config.prefs = std::make_unique<eng::MemoryPrefStore>();
  engine = std::make_unique<eng::Engine>(std::move(config));
  loadGameContent(contentDirectory());
  registerGameScenes(eng::scenes());
}

// Ends the engine while the bot still exists; by member order the bot would go first.
FightLaunch::~FightLaunch() { engine.reset(); }

void FightLaunch::openArena(const std::string& scene, int selectedLevel) {
  // Must be set before the scene starts, so that the arena opens on this level.
  StaticVariables::selectedLevel = selectedLevel;
  eng::scenes().loadScene(scene);
  // The load lands at the end of one frame; the arena starts in the next.
  engine->step(1.0f / 60.0f);
  engine->step(1.0f / 60.0f);
}

int FightLaunch::run(int frames, const std::function<bool()>& done) {
  for (int i = 0; i < frames; ++i) {
    // Checked before each step, so a condition that already holds returns 0. One that comes true
    // in the last step still returns `frames`.
    if (done && done()) return i;
    if (bot) bot->beforeFrame();
    engine->step(1.0f / 60.0f);
  }
  return frames;
}
