/*
 * Runs the game frame by frame and calls component hooks as objects appear, change state and go.
 * componentBecameActive enters a component in the update lists, runs onCreate and onEnable and
 * queues its start, which runStarts delivers before the component's first update. destroy only
 * queues an object; near the end of the frame retire runs its last hooks, drops its components
 * from the lists and frees it. The lists hold raw pointers, so a listed component must stay alive
 * until compactLists has removed it.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"

namespace eng {

namespace {
Engine* running = nullptr;
constexpr std::size_t kAhead = 16;  // components asked for ahead of their update
}  // namespace

Engine::Engine(EngineConfig config)
    : input_(std::make_unique<Input>(config.screenWidth, config.screenHeight)),
      audio_(std::make_unique<Audio>(config.audioBackend ? std::move(config.audioBackend)
                                                         : std::make_unique<NullAudioBackend>())),
      prefs_(std::make_unique<SavingPrefStore>(config.prefs ? std::move(config.prefs)
                                                            : std::make_unique<MemoryPrefStore>())),
      random_(std::make_unique<Random>(config.seed)),
      clock_(std::make_unique<Clock>()),
      physics_(std::make_unique<Physics>()),
      tweens_(std::make_unique<TweenSystem>()),
      events_(std::make_unique<EventSystem>()),
      persistent_(std::make_unique<Scene>("<kept>")),
      active_(std::make_unique<Scene>("<empty>")),
      previous_(running) {
  // Engines can nest: the destructor puts the previous one back, so they must be destroyed in
  // reverse order of creation.
  running = this;
  persistent_->live_ = true;
  active_->live_ = true;
}

Engine::~Engine() {
  // Retire both scenes with their hooks while the engine still exists.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    while (!scene->roots_.empty()) retire(*scene->roots_.back());
  }
  // Freed by hand while current() still returns this engine; the other members go after running
  // has changed back.
  tweens_.reset();
  running = previous_;
}

void Engine::restart(std::uint64_t seed) {
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    while (!scene->roots_.empty()) retire(*scene->roots_.back());
  }
  // The hooks run by retire may have asked for more destruction; those requests end with the old
  // scenes.
  toDestroy_.clear();
  time_ = Time();
  scheduler_ = Scheduler();
  scenes_ = SceneManager();
  *input_ = Input(input_->screenWidth(), input_->screenHeight());
  random_->reseed(seed);
  physics_ = std::make_unique<Physics>();
  tweens_ = std::make_unique<TweenSystem>();
  events_ = std::make_unique<EventSystem>();
  persistent_ = std::make_unique<Scene>("<kept>");
  active_ = std::make_unique<Scene>("<empty>");
  persistent_->live_ = true;
  active_->live_ = true;
  quitRequested_ = false;
}

Engine& Engine::current() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

bool Engine::exists() { return running != nullptr; }

void Engine::step(float dt) {
  time_.beginFrame(dt);
  prefs_->retryIfDue(time_.unscaledNow());
  input_->beginFrame();
  events_->step();
  // Components that become active later in the frame wait for the next step: started_ is still
  // false, so runUpdates skips them.
  runStarts();
  physics_->step();
  runUpdates(Component::hookUpdate);
  scheduler_.run(time_.exactNow(), time_.frameCount());
  tweens_->step(time_.deltaTime());
  runUpdates(Component::hookLateUpdate);
  destroyPending();
  changeScene();
}

void Engine::runStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    // A start hook may activate further components, which are pushed onto pendingStart_. The swap
    // keeps the vector being walked unchanged, and the outer loop takes the newcomers in the same
    // frame.
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      // A component switched off before its turn is dropped and queued again when re-enabled.
      // Switched off and on, it is in the queue twice, and started_ stops the second start.
      if (c->dying_ || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void Engine::runUpdates(std::uint8_t hook) {
  std::vector<Component*>& list = hook == Component::hookUpdate ? updaters_ : lateUpdaters_;
  // Components added by a hook land beyond count and wait for the next pass. Access is by index
  // because push_back may move the storage. Retiring inside this loop would shrink the list below
  // count, which is why destroy only queues.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A crowd's components and objects lie scattered over the heap: each is
    // asked for a few turns before its update, its object once it is known.
    if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
    // With kAhead at 16, turn 0 asks for the start of component 16; turn 8 can then read its
    // owner_ cheaply and asks for the whole component and its object.
    if (i + kAhead / 2 < count) {
      const Component& next = *list[i + kAhead / 2];
      next.prefetch();
      next.owner_->prefetch();
    }
    Component* c = list[i];
    if (c->dying_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    if (hook == Component::hookUpdate) {
      c->update();
    } else {
      c->lateUpdate();
    }
  }
}

void Engine::componentBecameActive(Component& c) {
  // Components of a scene that is not live yet are left alone; sceneWentLive comes back for them.
  if (!c.owner_->activeInHierarchy() || !c.owner_->scene() || !c.owner_->scene()->live()) return;
  if (!c.created_) {
    // Set before the hook, so an onCreate that toggles its own component does not register or
    // create it twice.
    c.created_ = true;
    const std::uint8_t hooks = c.hooks();
    if (hooks & Component::hookUpdate) updaters_.push_back(&c);
    if (hooks & Component::hookLateUpdate) lateUpdaters_.push_back(&c);
    c.onCreate();
  }
  // onCreate may have switched the component or its object off, or had it enabled through a nested
  // call, so everything is tested again.
  if (c.enabled_ && !c.enableHooked_ && c.owner_->activeInHierarchy()) {
    c.enableHooked_ = true;
    c.onEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  }
}

void Engine::componentBecameInactive(Component& c) {
  // Pairs the hooks: onDisable runs once for each onEnable, and not at all for a component whose
  // onEnable never ran.
  if (!c.enableHooked_) return;
  c.enableHooked_ = false;
  c.onDisable();
}

void Engine::objectActivated(GameObject& object) {
  // Index loop: a hook may add components to its own object.
  for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i)
    componentBecameActive(*object.components_[i]);
}

void Engine::objectDeactivated(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    componentBecameInactive(c);
    // Disabling a single component does not pass through here, so this call belongs to
    // deactivating the whole object.
    scheduler_.stopRoutines(c);
  }
}

void Engine::sceneWentLive(Scene& scene) {
  // Must come first: componentBecameActive ignores components of a scene that is not live.
  scene.live_ = true;
  std::function<void(GameObject&)> wake = [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    objectActivated(o);
    // Hooks may add children or roots during the walk, hence the index loops. A component met
    // twice gets no second hook, as created_ and enableHooked_ are already set.
    for (std::size_t i = 0; i < o.children_.size(); ++i) wake(*o.children_[i]);
  };
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) wake(*scene.roots_[i]);
}

void Engine::destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  SceneEpoch::advance();
  toDestroy_.emplace_back(object);
}

void Engine::destroyPending() {
  while (!toDestroy_.empty()) {
    std::vector<Ref<GameObject>> batch;
    // retire runs hooks that may call destroy again; those objects form the next batch, still
    // within this frame.
    batch.swap(toDestroy_);
    // An object below another destroyed one is already gone: its handle is empty.
    for (Ref<GameObject>& h : batch)
      if (GameObject* o = h.get()) retire(*o);
  }
}

void Engine::retire(GameObject& object) {
  std::function<void(GameObject&)> disable = [&](GameObject& o) {
    // The object still counts as active while its onDisable hooks run. Its flag falls afterwards,
    // and each child keeps its own until its turn.
    if (o.activeInHierarchy() && o.scene() && o.scene()->live()) objectDeactivated(o);
    o.activeInHierarchy_ = false;
    SceneEpoch::advance();
    for (auto& child : o.children_) disable(*child);
  };
  std::function<void(GameObject&)> finish = [&](GameObject& o) {
    for (auto& c : o.components_) {
      scheduler_.cancelAll(*c);
      // A component whose object was never active had no onCreate, so it gets no onDestroy either.
      if (c->created_) c->onDestroy();
      c->dying_ = true;
    }
    for (auto& child : o.children_) finish(*child);
  };
  // Two passes, so every onDisable in the subtree has run before the first onDestroy.
  disable(object);
  finish(object);
  // Before the objects are freed: the lists still point at their components.
  compactLists();
  if (GameObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    std::erase_if(siblings, [&](const auto& c) { return c.get() == &object; });
  } else {
    // The returned unique_ptr is dropped at once, which frees the root and what it owns.
    object.scene_->releaseRoot(object);
  }
}

void Engine::compactLists() {
  auto dying = [](const Component* c) { return c->dying_; };
  std::erase_if(updaters_, dying);
  std::erase_if(lateUpdaters_, dying);
  std::erase_if(pendingStart_, dying);
}

void Engine::keepAcrossLoads(GameObject& root) {
  if (root.parent_) throw std::logic_error("only a root object can be kept across loads: " + root.path());
  if (root.scene_ == persistent_.get()) return;
  std::unique_ptr<GameObject> owned = root.scene_->releaseRoot(root);
  // Only ownership moves: the object keeps its address, so the update lists stay valid.
  owned->setSceneRecursive(persistent_.get());
  persistent_->adoptRoot(std::move(owned));
}

void Engine::switchTo(std::unique_ptr<Scene> scene) {
  while (!active_->roots_.empty()) retire(*active_->roots_.back());
  active_ = std::move(scene);
  // The name and active_ are set before the scene wakes, so its hooks already see the new scene as
  // current.
  scenes_.setCurrent(active_->name());
  sceneWentLive(*active_);
}

void Engine::changeScene() {
  if (const std::string* name = scenes_.syncLoadPending(); name && beforeSceneBuild_) beforeSceneBuild_(*name);
  if (std::unique_ptr<Scene> next = scenes_.advance()) {
    switchTo(std::move(next));
    // Comes after the switch, so values stored by the old scene's last hooks and the new scene's
    // first ones precede the flush.
    prefs_->flush();
  }
}

GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation) {
  return instantiate(prefab.root(), position, rotation);
}

GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation) {
  // The copy joins the active scene even when the original is a kept object, so the next switch
  // retires it unless it is kept too.
  return activeScene().instantiate(original, position, rotation);
}

void destroy(GameObject& object) { Engine::current().destroy(object); }

GameObject* findObject(std::string_view name) {
  Engine& e = Engine::current();
  // An object of the active scene wins over a kept one with the same name.
  if (GameObject* o = e.activeScene().find(name)) return o;
  return e.persistentScene().find(name);
}

GameObject* findWithTag(std::string_view tag) {
  Engine& e = Engine::current();
  if (GameObject* o = e.activeScene().findWithTag(tag)) return o;
  return e.persistentScene().findWithTag(tag);
}

}  // namespace eng
