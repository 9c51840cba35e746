#pragma once

#include <string>

// The level being fought, read one way everywhere. A fight scene holds one
// arena; StaticVariables::selectedLevel names the level within it the way the
// screen that started the fight hands it over: the menu stage counts across
// the arenas (0..19), the selection scenes within the arena (0..4), and the
// stored counts ("unlockedLevls", the stars) count from 1. Both hand-overs
// mean the same place in the arena.
struct FoughtLevel {
  int arena = 0;  // 0..3
  int place = 0;  // 0..4, its place in the arena

  // The level the fight of `arena` plays.
  static FoughtLevel in(int arena);
  // The level of a row of the table (0..19), as the menu stage counts.
  static FoughtLevel at(int number);
  // How many levels of the table are open, 1..20: a damaged store never
  // opens a level that does not exist, nor hides them all.
  static int openCount();
  // Its row in the level table and its digit in the stars string, 0..19.
  int number() const;
  // The fight scene of its arena, "SS_Level1".."SS_Level4".
  std::string scene() const;
};
