#pragma once

// Routines and scene builds are C++20 coroutines. The standard library of the
// browser build's compiler still keeps them in <experimental/coroutine>, so the
// engine names them through eng::coro and works with either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
