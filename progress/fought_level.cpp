/*
 * Converts between a level's number across all arenas and its arena and place, with levelsPerTheme
 * as the divisor.
 */
#include "progress/fought_level.h"

#include <algorithm>

#include "progress/level_table.h"
#include "progress/static_variables.h"

// A damaged hand-over (a negative number) still names a level of the arena.
FoughtLevel FoughtLevel::in(int arena) {
  const int selected = StaticVariables::selectedLevel;
  // The remainder keeps its sign in C++: -1 gives -1, then 4 after adding 5; 13 gives 3, then 8,
  // then 3 again.
  return {arena, (selected % levelsPerTheme + levelsPerTheme) % levelsPerTheme};
}

FoughtLevel FoughtLevel::at(int number) { return {number / levelsPerTheme, number % levelsPerTheme}; }

int FoughtLevel::openCount() { return std::clamp(StaticVariables::unlockedLevels, 1, levelTableSize); }

int FoughtLevel::number() const { return arena * levelsPerTheme + place; }

std::string FoughtLevel::scene() const { return "SS_Level" + std::to_string(arena + 1); }
