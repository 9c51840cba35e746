#pragma once

#include <initializer_list>
#include <optional>

#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

// The horizontal strips of the selection scenes ("Themes", "Levels"): page k
// shows while the strip rests at local x = -1000 k.
namespace selectionStrip {

inline constexpr float pageWidth = 1000.0f;

inline float pageX(int page) { return -pageWidth * static_cast<float>(page); }
// The page the strip rests on exactly, or nothing while it slides between
// pages or stands off the strip.
std::optional<int> restingPage(const eng::GameObject& strip, int pageCount);
// One straight slide along local x.
void slideTo(eng::GameObject& strip, float x, float time, float delay = 0.0f);

// The levels open in the scene-based flow ("TotalUnlockedLevels").
int totalUnlockedLevels();
// Takes the locks off in order while enough levels are open: lock i comes
// off at `first` + i * `step` open levels.
void liftLocks(std::initializer_list<eng::Ref<eng::GameObject>*> locks, int first, int step);
// Slides the strip named `stripName` to the page that `pageOf` gives for the
// newest open level (numbered from 0), as a screen does when it opens;
// stays put while no level, or more than all of them, count as open.
void showNewestOpenLevel(const char* stripName, int (*pageOf)(int level));
// The same for `level` (0..19), whatever is open.
void showLevel(const char* stripName, int level, int (*pageOf)(int level));

}  // namespace selectionStrip
