#pragma once

#include <optional>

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

}  // namespace selectionStrip
