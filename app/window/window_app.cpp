#include "app/window/window_app.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/runner/game_session.h"
#include "app/window/finger_ids.h"
#include "app/window/frame_pacer.h"
#include "app/window/frame_stats.h"
#include "app/window/input_mapper.h"
#include "app/window/key_gestures.h"
#include "app/window/mixer_audio_backend.h"
#include "app/window/png_writer.h"
#include "app/window/renderer.h"
#include "app/window/sdl_window.h"
#include "app/window/startup_log.h"
#include "app/window/ttf_text_rasterizer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_paths.h"
#include "scenes/art.h"

namespace {

constexpr double kLongestStep = 1.0 / 20.0;

RunOptions sizedTo(RunOptions options, glm::ivec2 pixels) {
  options.width = pixels.x;
  options.height = pixels.y;
  return options;
}

// Beside the store the run played on, named by the moment it was saved, so
// that a player's strange moment can be sent with its date.
std::string savedRecordingPath(const std::string& prefs) {
  namespace fs = std::filesystem;
  const fs::path folder = prefs == ":memory:" ? fs::path()
                          : prefs.empty()     ? eng::defaultPrefsPath().parent_path()
                                              : fs::path(prefs).parent_path();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[48];
  std::strftime(name, sizeof name, "swipebrawl-%Y%m%d-%H%M%S.rec", &local);
  return (folder / name).string();
}

}  // namespace

int runWindow(const RunOptions& options) {
  try {
    WindowApp app(options);
    return app.run();
  } catch (const SdlWindow::Unavailable& e) {
    std::cerr << "swipebrawl: cannot open a window: " << e.what() << "; run with --headless to play without one\n";
    return 1;
  }
}

WindowApp::WindowApp(const RunOptions& options, const GameSession::Setup& setup)
    : options_(options),
      stats_(std::make_unique<FrameStats>()),
      window_(std::make_unique<SdlWindow>("Swipe Brawl", glm::ivec2(options.width, options.height))),
      renderer_(std::make_unique<Renderer>(std::make_unique<TtfTextRasterizer>())),
      session_(std::make_unique<GameSession>(sizedTo(options, window_->pixelSize()), MixerAudioBackend::open(), setup)),
      fingers_(std::make_unique<FingerIds>()),
      gestures_(std::make_unique<KeyGestures>(*fingers_)),
      input_(std::make_unique<InputMapper>(*fingers_, *gestures_)),
      pacer_(std::make_unique<FramePacer>(kLongestStep, window_->refreshPeriod())),
      racePacer_(std::make_unique<RealTimePacer>()) {
  StartupLog::mark("game session");
}

WindowApp::~WindowApp() = default;

int WindowApp::run() {
  while (pollEvents()) {
    if (paused_) continue;
    frame();
    if (session_->finished()) break;
  }
  if (!options_.screenshot.empty() && !screenshotTaken_) {
    std::cerr << "swipebrawl: no screenshot saved: the window closed before ";
    if (options_.screenshotAt) std::cerr << "loop time " << *options_.screenshotAt << " s\n";
    else std::cerr << "the end of the run\n";
  }
  if (!options_.record.empty() && !saveRecording(options_.record)) failed_ = true;
  if (options_.state) std::cout << session_->state().dump() << std::endl;
  if (std::getenv("SWIPEBRAWL_FRAME_STATS")) std::cerr << "swipebrawl: " << stats_->summary() << '\n';
  session_->saveBeforeExit(std::cerr);
  return failed_ ? 1 : 0;
}

// False when the player closed the window. A paused game (minimised, or sent
// to the background on a phone) waits for events instead of drawing.
bool WindowApp::pollEvents() {
  bool quit = false;
  SDL_Event event;
  if (paused_ && SDL_WaitEventTimeout(&event, 100)) handle(event, quit);
  while (SDL_PollEvent(&event)) handle(event, quit);
  return !quit;
}

void WindowApp::handle(const SDL_Event& event, bool& quit) {
  eng::Input& input = session_->engine().input();
  switch (event.type) {
    case SDL_QUIT: quit = true; return;
    case SDL_APP_WILLENTERBACKGROUND:
      paused_ = true;
      input_->cancelAll(input);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      paused_ = false;
      pacer_->restart();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_->cancelAll(input);
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) paused_ = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
        paused_ = false;
        pacer_->restart();
      }
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
        window_->toggleFullscreen();
        return;
      }
      if (event.key.keysym.scancode == SDL_SCANCODE_F9 && !event.key.repeat) {
        saveRecording(savedRecordingPath(options_.prefs));
        return;
      }
      break;
    default: break;
  }
  // A replay plays only its recorded input.
  if (session_->replaying()) return;
  input_->handle(event, input, {window_->windowSize(), window_->pixelSize()});
}

void WindowApp::followWindowSize() {
  if (session_->replaying()) return;  // the recording says when the screen changed size
  eng::Input& input = session_->engine().input();
  const glm::ivec2 pixels = window_->pixelSize();
  if (pixels.x != input.screenWidth() || pixels.y != input.screenHeight()) input.setScreenSize(pixels.x, pixels.y);
}

void WindowApp::frame() {
  followWindowSize();
  eng::Engine& engine = session_->engine();
  gestures_->step(engine.input());
  const eng::Scene* before = &engine.activeScene();
  if (session_->raceFrames(*racePacer_)) pacer_->tick();
  else session_->frame(pacer_->tick());
  // A scene that came in at the end of this frame has not run its start
  // hooks yet (its bars full, its backdrop blank): it is first shown next frame.
  if (&engine.activeScene() != before && !session_->finished()) return;
  const glm::ivec2 pixels = window_->pixelSize();
  const bool first = !firstShown_;
  if (first) StartupLog::mark("first game frame");
  renderer_->draw(engine, pixels.x, pixels.y);
  if (first && StartupLog::enabled()) {
    glFinish();  // so the driver's work is counted as the draw's, not the swap's
    StartupLog::mark("first draw");
  }
  if (screenshotDue()) saveScreenshot();
  window_->swap();
  if (first) {
    StartupLog::mark("first swap");
    // Painting the icon waits until the player has a picture to look at.
    window_->setIcon(*art::coin()->texture, {1.0f, 0.8f, 0.15f, 1.0f});
  }
  firstShown_ = true;
  stats_->frameDrawn(renderer_->drawn(), renderer_->inScene());
  pacer_->waitForNextFrame();
}

// At the asked loop time, or on the last frame of a limited run without one.
bool WindowApp::screenshotDue() const {
  if (options_.screenshot.empty() || screenshotTaken_) return false;
  if (options_.screenshotAt) return session_->loopTime() >= *options_.screenshotAt;
  return session_->finished();
}

bool WindowApp::saveRecording(const std::string& path) {
  try {
    session_->saveRecording(path);
    std::cerr << "swipebrawl: saved the run so far to " << path << "; swipebrawl --replay " << path
              << " plays it again\n";
    return true;
  } catch (const std::exception& e) {
    std::cerr << "swipebrawl: " << e.what() << '\n';
    return false;
  }
}

void WindowApp::saveScreenshot() {
  screenshotTaken_ = true;
  const glm::ivec2 pixels = window_->pixelSize();
  try {
    PngWriter::write(options_.screenshot, renderer_->readPixels(pixels.x, pixels.y), pixels.x, pixels.y, 3);
  } catch (const std::exception& e) {
    std::cerr << "swipebrawl: " << e.what() << '\n';
    failed_ = true;
  }
}
