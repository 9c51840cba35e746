/*
 * Builds a small running fight around one touch recogniser and plays finger strokes into it frame
 * by frame. The constructor clears the static state, starts an engine on an in-memory store and
 * adds the objects; tests then call stroke or frames and read the public pointers. Those pointers
 * refer to objects in the engine's scene, so they are valid only while the engine lives.
 */
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_pref_store.h"
#include "fight/character_control.h"
#include "fight/game_manager.h"
#include "input/new_swipe_script.h"
#include "progress/static_variables.h"

// A fight screen of 1280 x 720 pixels with a referee, the fighter and one
// recogniser `R`; the fighter is past its opening lock unless asked.
template <class R>
struct TouchScreen {
  explicit TouchScreen(bool pastOpeningLock = true) {
    StaticVariables::reset();
    StaticVariables::tutoShown = "true";
    // A static of the recogniser itself, so a direction left by an earlier screen would otherwise
    // be read as this one's.
    NewSwipeScript::swipesDirection = swipes::None;
    eng::EngineConfig config;
    config.prefs = std::make_unique<eng::MemoryPrefStore>();
    engine = std::make_unique<eng::Engine>(std::move(config));
    referee = &eng::activeScene().createObject("GameManager").addComponent<GameManager>();
    eng::GameObject& player = eng::activeScene().createObject("Player");
    player.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    fighter = &player.addComponent<CharacterControl>();
    recogniser = &eng::activeScene().createObject("Input").addComponent<R>();
    // 190 frames are about 3.2 s, enough to outlast the lock; one frame stays inside it.
    frames(pastOpeningLock ? 190 : 1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
  }
  // A stroke from `from` by `travel`, lifted after `frames` frames of moving.
  void stroke(glm::vec2 from, glm::vec2 travel, int movingFrames = 2, int finger = 0) {
    eng::input().fingerDown(finger, from);
    frames(1);
    for (int i = 1; i <= movingFrames; ++i) {
      // Positions are fractions of the whole travel: {60, 5} over 2 frames goes to {30, 2.5} and
      // then {60, 5}.
      eng::input().fingerMove(finger, from + travel * (static_cast<float>(i) / static_cast<float>(movingFrames)));
      frames(1);
    }
    eng::input().fingerUp(finger, from + travel);
    frames(2);
  }
  float facing() const { return fighter->transform().eulerAngles().y; }

  std::unique_ptr<eng::Engine> engine;
  GameManager* referee = nullptr;
  CharacterControl* fighter = nullptr;
  R* recogniser = nullptr;
};

inline glm::vec2 along(float degrees, float length) {
  const float r = glm::radians(degrees);
  return {std::cos(r) * length, std::sin(r) * length};
}
