#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

// The loading screen: loads the scene named in loadLevelName asynchronously
// and shows its progress.
class LevelProgress : public eng::Behaviour<LevelProgress> {
 public:
  // The scene to load next; none until a caller sets it. Kept after use.
  static std::optional<std::string> loadLevelName;
};
