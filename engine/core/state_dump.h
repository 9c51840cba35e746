#pragma once

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

// What the engine knows of a running game, for tests and tools:
//   scene, loopTime, gameTime, timeScale,
//   prefs   every stored key, integers as numbers and strings as strings,
//   audio   every sound started, in order (source, clip, oneShot, gameTime),
//   objects the active scene's objects, then the kept ones, depth first, each
//           with path, active (in the hierarchy), tag, world position and its
//           components (type, enabled and what the component describes);
//           a UI object also gives its screen rectangle, rect [x, y, w, h] in
//           pixels from the bottom left, as laid out this frame.
nlohmann::json stateDump(Engine& engine);

}  // namespace eng
