#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_backend.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/saving_pref_store.h"
#include "engine/time/time.h"

namespace eng {

class Audio;
class Clock;
class Component;
class EventSystem;
class GameObject;
class Input;
class Physics;
class Prefab;
class Random;
class Scene;
class TweenSystem;

struct EngineConfig {
  std::uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::unique_ptr<PrefStore> prefs;          // default: in memory; refused writes are kept and retried
  std::unique_ptr<AudioBackend> audioBackend;  // default: silent; Audio records either way
};

// The running game: one per process (tests make one per test). The frame
// order of step() is fixed:
//   1. input sampled (touches, keys) and the UI event system
//   2. start hooks of newly active components (until none is left)
//   3. trigger contacts from the current poses
//   4. update hooks
//   5. delayed calls, then routines, that are due
//   6. tweens
//   7. lateUpdate hooks
//   8. destruction of objects destroyed during the frame
//   9. a requested scene change (or one step of an asynchronous load), at
//      which stored progress the disk refused earlier is tried again
// Components run in the order they were created. Two runs with the same seed,
// frame times and input give the same result.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  void step(float dt);

  Time& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  Input& input() { return *input_; }
  Audio& audio() { return *audio_; }
  SavingPrefStore& prefs() { return *prefs_; }
  Random& random() { return *random_; }
  Clock& clock() { return *clock_; }
  Physics& physics() { return *physics_; }
  TweenSystem& tweens() { return *tweens_; }
  EventSystem& events() { return *events_; }

  Scene& activeScene() { return *active_; }
  // Objects kept across scene loads live here.
  Scene& persistentScene() { return *persistent_; }
  void keepAcrossLoads(GameObject& root);
  void destroy(GameObject& object);

  // Replaces the active scene at once (tests and the first scene).
  void switchTo(std::unique_ptr<Scene> scene);

  // Called as a plain scene load is about to build its scene (at the end of
  // a frame), with its name: the point a recording can resume from.
  using SceneBuildHook = std::function<void(const std::string& scene)>;
  void setBeforeSceneBuild(SceneBuildHook hook) { beforeSceneBuild_ = std::move(hook); }

  // Starts over as a newly made engine with this seed would: every scene,
  // registered builder, delayed call, routine, tween, contact and touch is
  // dropped, and time and frames count from 0 again. The store (with any
  // writes it still has to make), the sound and the clock carry on, as does
  // the screen size. A fight that must play exactly as a fresh run of the
  // game plays it starts here.
  void restart(std::uint64_t seed);

  // The game asks to end the application; the front-end stops after the
  // frame and leaves as if the player had closed the window.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Hook dispatch, used by objects and components.
  void componentBecameActive(Component& c);
  void componentBecameInactive(Component& c);
  void objectActivated(GameObject& object);
  void objectDeactivated(GameObject& object);
  void sceneWentLive(Scene& scene);

 private:
  void runStarts();
  void runUpdates(std::uint8_t hook);
  void destroyPending();
  void retire(GameObject& object);
  void compactLists();
  void changeScene();

  Time time_;
  Scheduler scheduler_;
  SceneManager scenes_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<SavingPrefStore> prefs_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;

  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> toDestroy_;
  Engine* previous_;
  bool quitRequested_ = false;
  SceneBuildHook beforeSceneBuild_;
};

// Flat access to the running engine, for components.
inline Time& time() { return Engine::current().time(); }
inline Scheduler& scheduler() { return Engine::current().scheduler(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }
inline Input& input() { return Engine::current().input(); }
inline Audio& audio() { return Engine::current().audio(); }
inline SavingPrefStore& prefs() { return Engine::current().prefs(); }
inline Random& random() { return Engine::current().random(); }
inline Clock& clock() { return Engine::current().clock(); }
inline Physics& physics() { return Engine::current().physics(); }
inline TweenSystem& tweens() { return Engine::current().tweens(); }
inline EventSystem& events() { return Engine::current().events(); }
inline Scene& activeScene() { return Engine::current().activeScene(); }
inline void quitApplication() { Engine::current().quit(); }

GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0));
GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0));
void destroy(GameObject& object);
// Active objects of the active scene and of the kept objects.
GameObject* findObject(std::string_view name);
GameObject* findWithTag(std::string_view tag);

}  // namespace eng
