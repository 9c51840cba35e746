#pragma once

#include <exception>
#include <utility>

#include "engine/core/coroutine.h"

namespace eng {

// A resumable routine: a coroutine that waits game seconds or one frame.
//   eng::Routine Fade() { while (a > 0) { ...; co_await eng::waitSeconds(0.2f); } }
// The scheduler owns a started routine; it stops with its component.
class Routine {
 public:
  struct promise_type {
    double wakeTime = 0.0;  // game time at which to resume
    bool nextFrame = false;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  const promise_type& promise() const { return handle_.promise(); }
  // Runs the routine up to its next wait; rethrows what the routine threw.
  void resume();

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().nextFrame = true; }
  void await_resume() const noexcept {}
};

// Counts scaled game time, so it stands still while the time scale is 0.
inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitFrame nextFrame() { return {}; }

}  // namespace eng
