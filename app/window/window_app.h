#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runner/game_session.h"
#include "app/runner/run_options.h"

union SDL_Event;

class FingerIds;
class FramePacer;
class FrameStats;
class InputMapper;
class KeyGestures;
class Renderer;
class SdlWindow;

// Plays the game in a window: real frame time, SDL input, GL drawing and
// mixed sound. Returns the process exit code; a failure is one line on stderr.
int runWindow(const RunOptions& options);

// One windowed run, from the first frame to the window's close or the end of
// --seconds / --frames.
class WindowApp {
 public:
  // `setup` loads the content and registers the scenes (tests bring their own).
  explicit WindowApp(const RunOptions& options, const GameSession::Setup& setup = GameSession::setUpGame);
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;
  ~WindowApp();

  int run();

 private:
  bool pollEvents();
  void handle(const SDL_Event& event, bool& quit);
  void followWindowSize();
  void frame();
  bool screenshotDue() const;
  void saveScreenshot();
  // Reports the outcome on stderr; false when nothing was saved.
  bool saveRecording(const std::string& path);

  RunOptions options_;
  // Declared in the order they start; they stop in reverse, the sound (in
  // the session) before the GL context and SDL.
  std::unique_ptr<FrameStats> stats_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<FingerIds> fingers_;
  std::unique_ptr<KeyGestures> gestures_;
  std::unique_ptr<InputMapper> input_;
  std::unique_ptr<FramePacer> pacer_;
  std::unique_ptr<RealTimePacer> racePacer_;  // a race's fixed steps on the wall clock
  bool paused_ = false;
  bool screenshotTaken_ = false;
  bool firstShown_ = false;
  bool failed_ = false;
};
