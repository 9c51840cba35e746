#include "uianim/dont_destroy.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

// Kept from its first frame on, so the scene's other objects all wake before
// this one leaves it; only a whole hierarchy can outlive its scene.
void DontDestroy::start() { eng::Engine::current().keepAcrossLoads(transform().root().gameObject()); }
