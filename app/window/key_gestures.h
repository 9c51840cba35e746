#pragma once

#include <deque>
#include <optional>

#include <glm/glm.hpp>

namespace eng {
class Input;
}

class FingerIds;

// Swipes and taps played from the keyboard for desktop players. Each one is
// a made-up finger fed to the engine's input a step per frame (down, a few
// moves, up), so the game's own recogniser reads it like a real finger.
class KeyGestures {
 public:
  enum class Gesture { left, right, up, down, upLeft, upRight, tapLeft, tapRight };

  explicit KeyGestures(FingerIds& ids) : ids_(ids) {}

  // Plays after the gestures already waiting; a few at most are kept.
  void start(Gesture gesture);
  // Feeds the next step; call once per frame, before the engine steps.
  void step(eng::Input& input);
  bool busy() const { return current_.has_value() || !waiting_.empty(); }

  static constexpr int kMoves = 3;  // frames of travel in a swipe

 private:
  struct Path {
    glm::vec2 from;
    glm::vec2 to;
    int moves;  // 0 for a tap
  };
  Path plan(Gesture gesture, glm::vec2 screen);

  FingerIds& ids_;
  std::deque<Gesture> waiting_;
  std::optional<Path> current_;
  int stage_ = 0;
  int finger_ = -1;
  bool lastSideRight_ = true;
};
