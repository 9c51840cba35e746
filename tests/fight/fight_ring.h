#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

class CharacterControl;
class EnemyCharacter;
class EnemyManager;
class GameManager;

// The few objects a fight's rules need, without an arena: a referee, a
// roster, the fighter at the origin, and enemies placed by hand.
struct FightRing {
  explicit FightRing(const char* tutoShown = "true");

  // An enemy standing at `x` (its start step runs at the next frame); with
  // `animated` it carries an animator with the enemy parameters on "Model".
  EnemyCharacter& enemy(float x, bool animated = false);
  void frames(int count);
  // Frames until `s` seconds of game time have passed, whatever the time scale.
  void seconds(float s);

  std::unique_ptr<eng::Engine> engine;
  GameManager* referee = nullptr;
  EnemyManager* roster = nullptr;
  CharacterControl* fighter = nullptr;
  eng::GameObject* fighterObject = nullptr;
};
