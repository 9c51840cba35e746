#pragma once

// One level's rules: enemies announced, hits that fill the star bar, the
// coins paid for a win, and the time shown on the level's panel.
struct levelsData {
  int target = 0;
  int hits = 0;
  int reward = 0;
  int time = 0;
};
