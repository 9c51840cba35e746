/*
 * Stamps events and commands with the number of the frame they come before, and on a new stretch
 * moves the current recording into the previous one's place.
 */
#include "app/runner/session_recorder.h"

#include <utility>

SessionRecorder::SessionRecorder(Recording start, eng::Input& input) : current_(std::move(start)) {
  input.setListener([this](const eng::InputEvent& e) { current_.events.push_back({frame_, e}); });
}

void SessionRecorder::command(const std::string& text) { current_.events.push_back({frame_, text}); }

void SessionRecorder::frame(float dt) {
  current_.addStep(dt);
  ++frame_;
}

void SessionRecorder::beginStretch(Recording start) {
  previous_ = std::exchange(current_, std::move(start));
  hasPrevious_ = true;
  // Frame numbers restart because a new recording counts from its own first step.
  frame_ = 0;
}

Recording SessionRecorder::recording() const {
  if (!hasPrevious_) return current_;
  Recording whole = previous_;
  whole.append(current_);
  return whole;
}
