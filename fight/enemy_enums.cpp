/*
 * Converts enemy kinds and states to their text names, and kind names back to values.
 */
#include "fight/enemy_enums.h"

#include <array>

namespace {
// Indexed by the enum's value, so the order must match the enum.
constexpr std::array<std::string_view, enemyTypeCount> typeNames{"_enemy1", "_enemy2", "_enemy3", "_enemy4",
                                                                 "_enemy5"};
}

std::string_view enemyTypeName(enemyType t) { return typeNames[static_cast<std::size_t>(t)]; }

// Needs an exact, case-sensitive match; anything else gives nullopt.
std::optional<enemyType> enemyTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < typeNames.size(); ++i)
    if (typeNames[i] == name) return static_cast<enemyType>(i);
  return std::nullopt;
}

// The value is used unchecked as an index, so a new state needs its name added here in the same
// position.
std::string_view enemycharacterStateName(enemycharacterState s) {
  static constexpr std::array<std::string_view, 5> names{"idle", "run", "hitting", "readytoHitPlayer",
                                                         "movingBack"};
  return names[static_cast<std::size_t>(s)];
}
