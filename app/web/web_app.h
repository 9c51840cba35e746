#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/runner/frame_steps.h"
#include "app/runner/resolution_governor.h"
#include "app/runner/real_time_pacer.h"
#include "app/runner/run_options.h"

class FingerIds;
class GameSession;
class KeyGestures;
class Renderer;
class WebAudioBackend;
class WebInput;

// The game in the page: a WebGL2 context on the canvas, the browser's frame
// callback as the loop, its touch, mouse and key events as input. Frames take
// real time, played in steps of at most a twentieth of a second, unless the
// page's address fixes a --dt. Hidden or held upright, the page neither steps
// nor draws.
class WebApp {
 public:
  // `fixedStep`: each frame steps options.dt. Throws std::runtime_error
  // when the canvas gives no WebGL2 context.
  WebApp(const RunOptions& options, bool fixedStep);
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;
  ~WebApp();

  void start();
  // The state the runner's --state prints, for the page's tests.
  std::string stateJson() const;
  // Where the active object of that name shows, in canvas pixels from the
  // bottom left, as JSON "[x,y]"; "null" when there is none.
  std::string screenPointJson(const std::string& name) const;
  // The mean time the page spent stepping and drawing a frame since the last call.
  double takeMeanFrameMs();
  void backKey();
  // The page is held upright: the note to turn it covers the game.
  void setUpright(bool upright);
  // What notches and rounded corners cover of the page, in CSS pixels from
  // each edge: left, bottom, right, top.
  void setSafeInsets(glm::vec4 cssInsets) { cssInsets_ = cssInsets; }

 private:
  bool frame(double nowMs);
  void followCanvasSize();
  void setHidden(bool hidden);
  bool paused() const { return hidden_ || upright_; }
  void pauseChanged(bool wasPaused);
  static glm::ivec2 pixelsFor(const ResolutionGovernor& resolution);
  void registerEvents();

  RunOptions options_;
  bool fixedStep_;
  int context_ = 0;
  ResolutionGovernor resolution_;
  FrameSteps steps_;
  glm::ivec2 buffer_{0};  // the canvas's drawing buffer in pixels
  glm::vec4 cssInsets_{0.0f};
  std::unique_ptr<Renderer> renderer_;
  WebAudioBackend* audio_ = nullptr;  // owned by the session's engine
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<FingerIds> fingers_;
  std::unique_ptr<KeyGestures> gestures_;
  std::unique_ptr<WebInput> input_;
  double lastFrameMs_ = -1.0;
  RealTimePacer racePacer_;  // a race's fixed steps on the wall clock
  double workMs_ = 0.0;
  long long workFrames_ = 0;
  bool hidden_ = false;
  bool upright_ = false;
  bool failed_ = false;
};
