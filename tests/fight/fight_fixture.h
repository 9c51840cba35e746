#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/memory_pref_store.h"
#include "fight/player_bot.h"

// One launch of the game in memory: a fresh engine, the shared state as at
// start-up, and frames of 1/60 s.
struct FightLaunch {
  explicit FightLaunch(std::uint64_t seed = 1);
  ~FightLaunch();

  // Loads an arena scene as the game would; a bot, when given, plays it.
  void openArena(const std::string& scene, int selectedLevel);
  // Steps until `done` holds or `frames` have run; returns the frames run.
  int run(int frames, const std::function<bool()>& done = {});

  std::unique_ptr<eng::Engine> engine;
  std::optional<PlayerBot> bot;
};

// Clears the fight's statics that outlive a scene, as a new launch would.
void resetFightStatics();
