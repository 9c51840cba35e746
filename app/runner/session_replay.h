#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "app/runner/recording.h"
#include "engine/input/input.h"

// Plays a recording into a session: each frame gets the events that arrived
// in it, in their order, and the time step it had.
class SessionReplay {
 public:
  // Throws std::runtime_error "PATH: what" for a file that is not a whole
  // recording of this build's format; nothing is played then.
  explicit SessionReplay(const std::string& path);

  // The front-end's options with the recorded start in place of its own; the
  // store is always one in memory, so a replay never touches saved progress.
  RunOptions options(const RunOptions& frontEnd) const;
  const Recording& recording() const { return recording_; }

  // Feeds this frame's events (commands go to `command`) and returns its time step.
  using CommandRunner = std::function<void(const std::string& text)>;
  float frame(eng::Input& input, const CommandRunner& command);
  long long framesPlayed() const { return frame_; }
  bool finished() const { return frame_ >= frames_; }

 private:
  Recording recording_;
  long long frames_;
  long long frame_ = 0;
  std::size_t nextEvent_ = 0;
  std::size_t step_ = 0;
  long long stepUsed_ = 0;  // frames played from the current run of steps
};
