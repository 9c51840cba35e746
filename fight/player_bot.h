#pragma once

#include <cstdint>

// Plays a fight through synthetic touches fed to the engine's input before
// each frame, as a player's finger would.
class PlayerBot {
 public:
  explicit PlayerBot(std::uint64_t seed);
  void beforeFrame();

 private:
  std::uint64_t seed_;
};
