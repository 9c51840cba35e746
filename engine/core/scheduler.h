#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/method_table.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace eng {

class Component;

// Delayed calls and routines, on scaled game time. A call that comes due
// while its object is inactive is dropped; a routine ends when its object is
// deactivated or destroyed.
class Scheduler {
 public:
  void invoke(Component& target, const Method& method, float delay, float rate);
  void cancel(const Component& target, std::string_view name);
  void cancelAll(const Component& target);
  bool isInvoking(const Component& target, std::string_view name) const;

  void start(Component& owner, Routine routine, std::uint64_t frame);
  void stopRoutines(const Component& owner);

  // Runs what is due at `now`: first the delayed calls, then the routines.
  void run(double now, std::uint64_t frame);

  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  struct Call {
    Ref<Component> target;
    const Method* method;
    double due;
    float rate;  // > 0: repeats
  };
  struct Running {
    Ref<Component> owner;
    Routine routine;
    std::uint64_t lastFrame;  // never resumed twice in one frame
  };
  void runCalls(double now);
  void runRoutines(double now, std::uint64_t frame);
  void cancelRepeat(const Component& target, const Method& method);

  std::vector<Call> calls_;
  std::vector<Running> routines_;
};

}  // namespace eng
