#include "engine/look/camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

namespace {
Camera* mainIn(const Scene& scene) {
  for (GameObject* o : scene.findAllWithTag("MainCamera"))
    if (Camera* c = o->getComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}
}  // namespace

Camera* Camera::main() {
  Engine& e = Engine::current();
  if (Camera* c = mainIn(e.activeScene())) return c;
  return mainIn(e.persistentScene());
}

}  // namespace eng
