#pragma once

#include <chrono>

// Paces a loop of fixed steps at real time, as a race runs on both sides:
// it counts the steps owed since the last call and sleeps until the next is
// due. After a stall of more than a few steps the rest of the debt is
// forgiven, so the game never rushes through a burst of frames.
class RealTimePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int mostOwed = 8;

  // Steps of `step` seconds owed now (the first call owes one).
  int owed(double step);
  // Sleeps until the next step is due.
  void waitForNextStep() const;
  // Forgets the past: the next call owes one step.
  void restart() { started_ = false; }

 private:
  bool started_ = false;
  Clock::time_point next_{};
};
