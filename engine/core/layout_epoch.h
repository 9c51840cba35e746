#pragma once

#include "engine/core/epoch.h"

namespace eng {

// Counts the changes that can resize or move a UI rectangle: a rectangle's
// anchors, pivot or size, a canvas's reference resolution, the screen's size,
// pixel density or insets. Together with the SceneEpoch (a parent changed)
// it tells a rectangle worked out before that it still holds, so a frame in
// which no layout changed measures nothing up the tree again.
class LayoutEpoch : public Epoch<LayoutEpoch> {};

}  // namespace eng
