/*
 * Builds a registered scene through a coroutine and hands it over when complete. A load call
 * creates the empty scene and its suspended task; advance(), called by the frame loop, does the
 * building, all at once for a plain load or one step per call for an async one.
 */
#include "engine/core/scene_manager.h"

#include <stdexcept>

#include "engine/core/scene.h"

namespace eng {

bool BuildTask::step() {
  if (!handle_ || handle_.done()) return false;
  handle_.resume();
  // The exchange clears the stored error, so it is thrown once.
  if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
  return !handle_.done();
}

void BuildTask::finish() {
  while (step()) {
  }
}

namespace {
// Takes `build` by value: the body runs only at the first step, and the coroutine frame keeps its
// own copy until then.
BuildTask runAtOnce(std::function<void(Scene&)> build, Scene& scene) {
  build(scene);
  co_return;
}
}  // namespace

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::registerScene(std::string name, std::function<void(Scene&)> builder) {
  builders_[std::move(name)] = [builder = std::move(builder)](Scene& s) { return runAtOnce(builder, s); };
}

bool SceneManager::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const SceneBuilder& SceneManager::builder(std::string_view name) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) throw std::invalid_argument("unknown scene \"" + std::string(name) + "\"");
  return it->second;
}

void SceneManager::begin(std::string_view name, bool async) {
  // Looked up first, so an unknown name throws before a pending load is touched.
  const SceneBuilder& build = builder(name);
  building_ = std::make_unique<Scene>(std::string(name));
  task_ = build(*building_);
  syncPending_ = !async;
  async_ = async ? std::make_shared<AsyncLoad>() : nullptr;
}

void SceneManager::loadScene(std::string_view name) { begin(name, false); }

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
  begin(name, true);
  return async_;
}

const std::string* SceneManager::syncLoadPending() const {
  return building_ && syncPending_ ? &building_->name() : nullptr;
}

std::unique_ptr<Scene> SceneManager::advance() {
  if (!building_) return nullptr;
  if (syncPending_) {
    task_.finish();
  } else if (task_.step()) {
    async_->progress_ = task_.progress();
    return nullptr;
  }
  if (async_) async_->done_ = true;
  task_ = BuildTask();
  syncPending_ = false;
  current_ = building_->name();
  // Moving out leaves building_ null, so later calls return nothing until another load begins.
  return std::move(building_);
}

}  // namespace eng
