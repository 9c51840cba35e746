/*
 * Joins the event system's list of graphics on enable and leaves it on disable.
 */
#include "engine/ui/graphic.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"

namespace eng {

void Graphic::onEnable() { events().addGraphic(*this); }

void Graphic::onDisable() { events().removeGraphic(*this); }

}  // namespace eng
