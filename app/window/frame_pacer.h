#pragma once

#include <chrono>

// The real time between frames, clamped so that a stall (a slow load, a
// dragged window) moves the game on by one short step instead of teleporting
// the fighters. Without working vsync it also sleeps out the rest of each
// frame, so a fast machine does not spin.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  FramePacer(double maxStep, double period) : maxStep_(maxStep), period_(period) {}

  // Seconds since the previous call, at most maxStep; the first call gives one period.
  float tick();
  // Sleeps until a period has passed since the last tick.
  void waitForNextFrame() const;
  // Forgets the last tick: after a pause the next frame is a normal one.
  void restart() { started_ = false; }

 private:
  double maxStep_;
  double period_;
  bool started_ = false;
  Clock::time_point last_{};
};
