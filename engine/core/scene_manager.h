#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/coroutine.h"

namespace eng {

class Scene;

// A scene builder that works in steps: each co_yield reports progress (0..1)
// and gives the frame loop back, so a loading screen keeps drawing.
class BuildTask {
 public:
  struct promise_type {
    float progress = 0.0f;
    std::exception_ptr error;
    BuildTask get_return_object() { return BuildTask(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    coro::suspend_always yield_value(float p) noexcept {
      progress = p;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  BuildTask() = default;
  explicit BuildTask(Handle h) : handle_(h) {}
  BuildTask(BuildTask&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  BuildTask& operator=(BuildTask&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~BuildTask() {
    if (handle_) handle_.destroy();
  }

  // Runs one step; returns false once the build is complete.
  bool step();
  // Runs every step left at once, for a build that need not show its progress.
  void finish();
  float progress() const { return handle_ ? handle_.promise().progress : 1.0f; }

 private:
  Handle handle_;
};

using SceneBuilder = std::function<BuildTask(Scene&)>;

// Progress of an asynchronous load; the scene switches when it is done.
class AsyncLoad {
 public:
  float progress() const { return done_ ? 1.0f : progress_; }
  bool isDone() const { return done_; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

// The registry of scenes by name and the pending scene change. Loads take
// effect at the end of the frame.
class SceneManager {
 public:
  void registerScene(std::string name, SceneBuilder builder);
  // For builders that need no steps.
  void registerScene(std::string name, std::function<void(Scene&)> builder);
  bool hasScene(std::string_view name) const;

  // Unknown names throw std::invalid_argument naming the scene.
  void loadScene(std::string_view name);
  std::shared_ptr<const AsyncLoad> loadSceneAsync(std::string_view name);
  const std::string& currentSceneName() const { return current_; }

  // Frame loop: advances a pending load; returns the built scene when it is
  // ready to replace the current one.
  std::unique_ptr<Scene> advance();
  // The scene the next advance() builds whole, if a plain load waits.
  const std::string* syncLoadPending() const;
  void setCurrent(std::string name) { current_ = std::move(name); }

 private:
  const SceneBuilder& builder(std::string_view name) const;
  void begin(std::string_view name, bool async);

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::string current_;
  std::unique_ptr<Scene> building_;
  BuildTask task_;
  std::shared_ptr<AsyncLoad> async_;
  bool syncPending_ = false;
};

}  // namespace eng
