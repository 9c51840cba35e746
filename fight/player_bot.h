#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

#include "input/swipes.h"

// Plays a fight through synthetic touches fed to the engine's input before
// each frame, as a player's finger would: during the tutorial it performs
// the move the instruction asks for, otherwise it faces the selected enemy
// and strikes once it is within reach. Every gesture goes through the
// scene's recogniser; the bot never hands moves to the fighter itself.
class PlayerBot {
 public:
  explicit PlayerBot(std::uint64_t seed);
  void beforeFrame();

  // Gestures the bot has started, for reports.
  int gesturesMade() const { return gestures_; }

 private:
  // The gesture to make now, or None to wait.
  swipes choose();
  swipes tutorialGesture();
  swipes fightGesture();
  void perform(swipes gesture, bool upward);
  void reactFrom(float now);

  std::mt19937_64 random_;
  int gestures_ = 0;
  // Like a player, the bot takes a moment to react once the fighter is free.
  float readyAt_ = 0.0f;
  bool wasLocked_ = true;
  bool enemyWasNear_ = false;
  bool upward_ = false;  // the next swipe goes diagonally up
};
