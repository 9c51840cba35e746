/*
 * Walks the recorded events and time steps side by side, one frame() call per frame, until
 * finished() tells the caller to stop.
 */
#include "app/runner/session_replay.h"

SessionReplay::SessionReplay(const std::string& path)
    : recording_(Recording::load(path)), frames_(recording_.frames()) {}

RunOptions SessionReplay::options(const RunOptions& frontEnd) const {
  RunOptions o = recording_.start;
  o.headless = frontEnd.headless;
  o.state = frontEnd.state;
  o.screenshot = frontEnd.screenshot;
  o.screenshotAt = frontEnd.screenshotAt;
  o.replay = frontEnd.replay;
  o.prefs = ":memory:";
  return o;
}

float SessionReplay::frame(eng::Input& input, const CommandRunner& command) {
  const std::vector<Recording::Event>& events = recording_.events;
  for (; nextEvent_ < events.size() && events[nextEvent_].frame == frame_; ++nextEvent_) {
    if (const auto* text = std::get_if<std::string>(&events[nextEvent_].what)) command(*text);
    else input.feed(std::get<eng::InputEvent>(events[nextEvent_].what));
  }
  const float dt = recording_.steps[step_].second;
  // Steps are kept as runs of (frames, dt): with {3, 0.016}, {1, 0.02}, frames 0 to 2 use the
  // first run, then stepUsed_ reaches 3 and frame 3 takes the second.
  if (++stepUsed_ == recording_.steps[step_].first) {
    ++step_;
    stepUsed_ = 0;
  }
  ++frame_;
  return dt;
}
