#pragma once

#include "engine/core/epoch.h"

namespace eng {

// Counts the changes that can end or hold work kept on raw pointers to scene
// objects: an object or component freed, an object marked for destruction,
// moved under another parent, or switched on or off in the hierarchy. A
// system that caches pointers (running tweens, say) checks them all again
// only when the count has moved, instead of every pointer every frame.
class SceneEpoch : public Epoch<SceneEpoch> {};

}  // namespace eng
