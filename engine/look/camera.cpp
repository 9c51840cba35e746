#include "engine/look/camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

namespace {

// Asked every frame by the renderer: walks the tree and stops at the first
// match, so it never builds a list.
Camera* mainUnder(const GameObject& o) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.compareTag("MainCamera"))
    if (Camera* c = o.getComponent<Camera>(); c && c->enabled()) return c;
  for (const auto& child : o.children())
    if (Camera* c = mainUnder(*child)) return c;
  return nullptr;
}

Camera* mainIn(const Scene& scene) {
  for (const auto& root : scene.roots())
    if (Camera* c = mainUnder(*root)) return c;
  return nullptr;
}

}  // namespace

Camera* Camera::main() {
  Engine& e = Engine::current();
  if (Camera* c = mainIn(e.activeScene())) return c;
  return mainIn(e.persistentScene());
}

}  // namespace eng
