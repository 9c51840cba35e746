#pragma once

// The game time one shown frame owes. A frame that took longer than a step
// is played as several steps (at most `mostSteps`), so a slow device still
// plays the fight at the wall clock's pace, while no single step is so long
// that a fighter passes through another. A stall longer than all the steps
// together (a frozen tab, a debugger) is dropped instead of played.
class FrameSteps {
 public:
  FrameSteps(double longestStep, int mostSteps) : longestStep_(longestStep), mostSteps_(mostSteps) {}

  struct Plan {
    int count;    // steps to run this frame, at least one
    double each;  // seconds of game time in each
  };
  Plan plan(double elapsedSeconds) const;

 private:
  double longestStep_;
  int mostSteps_;
};
