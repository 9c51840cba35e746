#pragma once

// Where a fight stands: running, won or lost. There is no way back to
// playing within the scene.
enum class gameState {
  playing,
  levelCompleted,
  levelFailed,
};
