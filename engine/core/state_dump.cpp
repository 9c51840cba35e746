/*
 * Builds a JSON snapshot of the engine in two passes over the active scene and then the persistent
 * one. The first pass settles the components of each object, the second reads the objects into one
 * flat list. Scene name, times, prefs and audio log are read after both passes and joined with
 * that list.
 */
#include "engine/core/state_dump.h"

#include <variant>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/event_system.h"

namespace eng {

namespace {

nlohmann::json prefsJson(const PrefStore& prefs) {
  // Starts as an object, so that an empty store dumps as {} and not null.
  nlohmann::json out = nlohmann::json::object();
  for (const PrefEntry& e : prefs.entries()) std::visit([&](const auto& v) { out[e.key] = v; }, e.value);
  return out;
}

nlohmann::json audioJson(const Audio& audio) {
  nlohmann::json out = nlohmann::json::array();
  for (const AudioEvent& e : audio.log())
    out.push_back({{"source", e.source}, {"clip", e.clip}, {"oneShot", e.oneShot}, {"gameTime", e.gameTime}});
  return out;
}

nlohmann::json componentJson(const Component& c) {
  nlohmann::json out = {{"type", c.typeName()}, {"enabled", c.enabled()}};
  // The component adds its own fields to the same object, beside type and enabled.
  c.describe(out);
  return out;
}

void settle(GameObject& o) {
  for (const auto& c : o.components()) c->settle();
  for (const auto& child : o.children()) settle(*child);
}

void addObjects(const GameObject& o, nlohmann::json& out) {
  const glm::vec3 p = o.transform().position();
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : o.components()) components.push_back(componentJson(*c));
  nlohmann::json entry = {{"path", o.path()},
                          {"active", o.activeInHierarchy()},
                          {"tag", o.tag()},
                          {"position", {p.x, p.y, p.z}},
                          {"components", std::move(components)}};
  // The key is left out, not set to null, when the object has no screen rectangle.
  if (const std::optional<glm::vec4> r = screenRectOf(o)) entry["rect"] = {r->x, r->y, r->z, r->w};
  // Pushed before the recursion, so a parent precedes its children; nesting shows in `path`, not
  // in the JSON structure.
  out.push_back(std::move(entry));
  for (const auto& child : o.children()) addObjects(*child, out);
}

}  // namespace

nlohmann::json stateDump(Engine& engine) {
  // Both scenes are settled before the first object is read, so no entry is taken while a later
  // object is still unsettled.
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& root : scene->roots()) settle(*root);
  nlohmann::json objects = nlohmann::json::array();
  for (const Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& root : scene->roots()) addObjects(*root, objects);
  return {{"scene", engine.scenes().currentSceneName()},
          {"loopTime", engine.time().unscaledNow()},
          {"gameTime", engine.time().exactNow()},
          {"timeScale", engine.time().timeScale()},
          {"prefs", prefsJson(engine.prefs())},
          {"audio", audioJson(engine.audio())},
          {"objects", std::move(objects)}};
}

}  // namespace eng
