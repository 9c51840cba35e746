#include "app/runner/session_recorder.h"

#include <utility>

SessionRecorder::SessionRecorder(Recording start, eng::Input& input) : recording_(std::move(start)) {
  input.setListener([this](const eng::InputEvent& e) { recording_.events.push_back({frame_, e}); });
}

void SessionRecorder::command(const std::string& text) { recording_.events.push_back({frame_, text}); }

void SessionRecorder::frame(float dt) {
  recording_.addStep(dt);
  ++frame_;
}
