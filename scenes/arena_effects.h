#pragma once

#include "engine/core/prefab.h"

// The short-lived effects of blows, as templates the referee spawns.
struct ArenaEffects {
  eng::Prefab playerStruck;  // an enemy's hand lands on the fighter
  eng::Prefab spark;         // an ordinary blow, or a blocked one
  eng::Prefab finisher;      // the blow of a finishing move
  eng::Prefab scorePopUp;    // the floating "+amount"
};

ArenaEffects buildArenaEffects();
