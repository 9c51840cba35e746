#pragma once

// The stars a level shows (0..3), one digit per level in the stars string
// ("unlockedStars", twenty digits in play order). A win keeps its stars only
// when they beat the ones kept, so replaying a level never loses stars.
int keptStars(int level);
// Stores `stars` for `level` (0..19) in the mirror and the store when they
// beat the kept digit; a string cut short is padded to twenty digits first.
void keepStars(int level, int stars);
