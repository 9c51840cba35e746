#include "engine/core/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {
// Frame times are floats: a call due after three frames of 0.1 s must not
// slip to the fourth because 3 x 0.1f sums a hair short of 0.3f.
constexpr double kDueSlack = 1e-6;
}  // namespace

void Scheduler::invoke(Component& target, const Method& method, float delay, float rate) {
  calls_.push_back({Ref<Component>(target), &method, time().exactNow() + delay, rate});
}

void Scheduler::cancel(const Component& target, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.target == &target && c.method->name == name; });
}

void Scheduler::cancelAll(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.target == &target; });
}

bool Scheduler::isInvoking(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target == &target && c.method->name == name; });
}

void Scheduler::start(Component& owner, Routine routine, std::uint64_t frame) {
  routine.resume();
  if (routine.done()) return;
  routines_.push_back({Ref<Component>(owner), std::move(routine), frame});
}

void Scheduler::stopRoutines(const Component& owner) {
  // Only marked here: this may run from inside a routine while run() walks
  // the list; the sweep at the end of run() removes the slots.
  for (Running& r : routines_) {
    if (r.owner != &owner) continue;
    r.owner = nullptr;
    r.routine = Routine();
  }
}

void Scheduler::run(double now, std::uint64_t frame) {
  runCalls(now);
  runRoutines(now, frame);
}

void Scheduler::runCalls(double now) {
  // Calls scheduled while these run wait for the next frame.
  const std::size_t count = calls_.size();
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < count; ++i)
    if (calls_[i].due <= now + kDueSlack) due.push_back(i);
  if (due.empty()) return;

  // Order by due time, then by when they were scheduled.
  std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return calls_[a].due < calls_[b].due; });
  std::vector<Call> ready;
  ready.reserve(due.size());
  for (std::size_t i : due) ready.push_back(calls_[i]);
  for (std::size_t i : due) {
    if (calls_[i].rate > 0.0f) {
      calls_[i].due += calls_[i].rate;
    } else {
      calls_[i].due = std::numeric_limits<double>::quiet_NaN();  // marks it spent
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.due != c.due; });

  for (Call& call : ready) {
    Component* target = call.target.get();
    if (!target || target->gameObject().destroyPending()) continue;
    if (!target->gameObject().activeInHierarchy()) {
      cancelRepeat(*target, *call.method);
      continue;
    }
    call.method->plain(*target);
  }
}

void Scheduler::cancelRepeat(const Component& target, const Method& method) {
  std::erase_if(calls_, [&](const Call& c) { return c.target == &target && c.method == &method && c.rate > 0.0f; });
}

void Scheduler::runRoutines(double now, std::uint64_t frame) {
  // Indices stay valid: routines started meanwhile are appended, stopped ones
  // are only marked and swept afterwards.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& r = routines_[i];
    if (r.lastFrame == frame || r.routine.done()) continue;
    const auto& p = r.routine.promise();
    if (!p.nextFrame && p.wakeTime > now + kDueSlack) continue;
    Component* owner = r.owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) continue;
    r.lastFrame = frame;
    Routine running = std::move(r.routine);
    running.resume();
    // The routine may have stopped every routine of its owner (and so
    // cleared this slot); put it back only if it still runs.
    if (!running.done() && routines_[i].owner == owner) routines_[i].routine = std::move(running);
  }
  std::erase_if(routines_, [](const Running& r) { return r.routine.done() || !r.owner; });
}

}  // namespace eng
