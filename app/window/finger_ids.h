#pragma once

#include <vector>

// Finger numbers shared by everything that touches the screen for the
// player: real fingers, the mouse and the keys' made-up swipes. Like a phone,
// the first finger down is 0 and a lifted finger's number is given out again.
class FingerIds {
 public:
  int acquire();
  void release(int id);

 private:
  std::vector<bool> used_;
};
