#pragma once

#include <string_view>

// Where a fight stands: running, won or lost. There is no way back to
// playing within the scene.
enum class gameState {
  playing,
  levelCompleted,
  levelFailed,
};

inline std::string_view gameStateName(gameState s) {
  constexpr std::string_view names[] = {"playing", "levelCompleted", "levelFailed"};
  return names[static_cast<int>(s)];
}
