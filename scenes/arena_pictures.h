#pragma once

#include <memory>

#include "engine/look/sprite.h"

// A picture of arena `theme` (1 to 4) for its card: the place itself, seen
// from where a fight is watched, drawn by the renderer the first time a card
// shows it and kept for the rest of the run.
std::shared_ptr<const eng::Sprite> arenaPicture(int theme);
