#pragma once

#include <string>

#include "app/runner/recording.h"
#include "engine/input/input.h"

// Keeps the recording of a running session: it hears every raw input event
// and is told each frame's time step and each script command that acts on
// the game without input.
class SessionRecorder {
 public:
  // Starts listening to `input`; the recorder must outlive the input.
  SessionRecorder(Recording start, eng::Input& input);
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  void command(const std::string& text);
  // The frame about to run with this time step; later events go to the next.
  void frame(float dt);
  const Recording& recording() const { return recording_; }

 private:
  Recording recording_;
  long long frame_ = 0;
};
