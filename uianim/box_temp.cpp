/*
 * Waits five seconds, then fades; invoke finds After by the name bindMethods registers.
 */
#include "uianim/box_temp.h"

#include "engine/tween/tween.h"

void BoxTemp::bindMethods(eng::Methods<BoxTemp>& m) { m.add("After", &BoxTemp::After); }

void BoxTemp::start() { invoke("After", 5.0f); }

void BoxTemp::After() { eng::fadeTo(gameObject(), {.alpha = 0.0f, .time = 5.0f}); }
