#pragma once

#include "engine/core/component.h"

// A figure on a page that counts up: its text shows `from`, then, after a
// delay, climbs to `to` in whole steps on game time and ends on `to` exactly.
// Only what is shown changes.
class NumberCount : public eng::Behaviour<NumberCount> {
 public:
  static void bindMethods(eng::Methods<NumberCount>& m);

  void count(int from, int to, float delay, float time);
  // Shows the number at that share (0..1) of the way from `from` to `to`.
  void showShare(float share);

 private:
  int from_ = 0;
  int to_ = 0;
};
