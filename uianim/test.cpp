/*
 * Start schedules After by name for 0.8 seconds later; After detaches the parent, then pushes this
 * piece's own body.
 */
#include "uianim/test.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

void Test::bindMethods(eng::Methods<Test>& m) { m.add("After", &Test::After); }

void Test::start() { invoke("After", 0.8f); }

void Test::After() {
  // The parent is what leaves its holder; this piece stays under it.
  if (eng::GameObject* prop = gameObject().parent()) prop->setParent(nullptr, true);
  if (auto* body = gameObject().getComponent<eng::Rigidbody>())
    body->addExplosionForce(2000.0f, transform().position(), 100.0f);
}
