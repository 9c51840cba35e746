#pragma once

#include <string>

#include "app/runner/recording.h"
#include "engine/input/input.h"

// Keeps the recording of a running session: it hears every raw input event
// and is told each frame's time step and each script command that acts on
// the game without input. A long run keeps only its latest stretch, so its
// memory stays flat: a stretch ends where a plain scene load begins the next
// one, and the recording covers the stretch before the current one and the
// current one (from the launch while the run has had fewer stretches).
class SessionRecorder {
 public:
  // Starts listening to `input`; the recorder must outlive the input.
  SessionRecorder(Recording start, eng::Input& input);
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  void command(const std::string& text);
  // The frame about to run with this time step; later events go to the next.
  void frame(float dt);
  // A new stretch begins after the frames so far, from `start` (its store
  // and resume point); the one before the current one is let go.
  void beginStretch(Recording start);
  // The stretch before the current one and the current one, as one recording.
  Recording recording() const;
  // The current stretch alone, its frames counted from its start.
  const Recording& currentStretch() const { return current_; }

 private:
  Recording previous_;
  Recording current_;
  bool hasPrevious_ = false;
  long long frame_ = 0;  // frames of the current stretch
};
