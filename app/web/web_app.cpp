/*
 * Runs the game in a browser page: it opens a WebGL2 context, builds the session and its helpers,
 * and then lives from browser callbacks. start() hooks up the events and the animation loop. Input
 * callbacks feed the session's input between frames, and frame() fits the canvas, steps the game
 * and draws it. A pause leaves the loop running with idle frames, while a finished session or an
 * exception ends it.
 */
#include "app/web/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "app/runner/game_session.h"
#include "app/web/stb_text_rasterizer.h"
#include "app/web/synced_pref_store.h"
#include "app/web/web_audio_backend.h"
#include "app/web/web_input.h"
#include "app/window/finger_ids.h"
#include "app/window/key_gestures.h"
#include "app/window/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_paths.h"
#include "engine/ui/event_system.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kFontFolder = "/fonts";
constexpr const char* kStoreFile = "/prefs/prefs.sqlite";
constexpr double kLongestStep = 1.0 / 20.0;
constexpr int kMostStepsAFrame = 4;

int openWebGl2() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;  // shadows darken each pixel once
  // Both cost a phone frames: edges are smoothed by drawing at up to two
  // pixels per CSS pixel, and tests read what was drawn from screenshots.
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) throw std::runtime_error("this browser gives no WebGL2 context");
  // GL calls go to the current context, so this has to come before anything uses the renderer.
  emscripten_webgl_make_context_current(context);
  return static_cast<int>(context);
}

// Without --prefs the player's store lives in the folder kept in IndexedDB.
std::unique_ptr<eng::PrefStore> openStore(const RunOptions& options) {
  if (!options.prefs.empty()) return nullptr;
  return std::make_unique<SyncedPrefStore>(eng::openPrefStore(kStoreFile, std::cerr));
}

glm::vec2 cssSizeOfCanvas() {
  double w = 0.0, h = 0.0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  // A canvas that is not laid out measures 0; at least 1 keeps the division by the height in
  // followCanvasSize() sound.
  return {static_cast<float>(std::max(w, 1.0)), static_cast<float>(std::max(h, 1.0))};
}

RunOptions sizedTo(RunOptions options, glm::ivec2 pixels) {
  options.width = pixels.x;
  options.height = pixels.y;
  return options;
}

float deviceRatio() { return static_cast<float>(emscripten_get_device_pixel_ratio()); }

// Returns the governor it has just sized, so that the constructor can do this inside its
// initializer list, before the session needs its pixel size.
ResolutionGovernor& placed(ResolutionGovernor& governor) {
  governor.setScreen(cssSizeOfCanvas(), deviceRatio());
  return governor;
}

// Ownership goes to the caller through the returned pointer; `observer` is a plain view that is
// good only while the new owner keeps the backend.
std::unique_ptr<WebAudioBackend> makeAudio(WebAudioBackend*& observer) {
  auto audio = std::make_unique<WebAudioBackend>();
  observer = audio.get();
  return audio;
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. So
// resolution_ and audio_ must be declared before session_, which uses both, and fingers_ before
// gestures_ and input_, which hold on to what it points to.
WebApp::WebApp(const RunOptions& options, bool fixedStep)
    : options_(options),
      fixedStep_(fixedStep),
      context_(openWebGl2()),
      steps_(kLongestStep, kMostStepsAFrame),
      renderer_(std::make_unique<Renderer>(std::make_unique<StbTextRasterizer>(kFontFolder))),
      session_(std::make_unique<GameSession>(sizedTo(options, pixelsFor(placed(resolution_))), makeAudio(audio_),
                                             GameSession::setUpGame, openStore(options))),
      fingers_(std::make_unique<FingerIds>()),
      gestures_(std::make_unique<KeyGestures>(*fingers_)),
      input_(std::make_unique<WebInput>(*fingers_, *gestures_)) {}

WebApp::~WebApp() { emscripten_webgl_destroy_context(context_); }

// From here on the browser holds the bare `this` pointer, so the app must stay alive, at the same
// address, for as long as the loop and the events run.
void WebApp::start() {
  registerEvents();
  emscripten_request_animation_frame_loop(
      [](double now, void* app) -> EM_BOOL { return static_cast<WebApp*>(app)->frame(now); }, this);
}

std::string WebApp::stateJson() const { return session_->state().dump(); }

// The answer is JSON in each case: an array such as [320.0,180.0], or null for a name that is not
// found or has no place on the screen.
std::string WebApp::screenPointJson(const std::string& name) const {
  const eng::GameObject* object = eng::findObject(name);
  if (!object) return "null";
  try {
    const glm::vec2 p = eng::screenPointOf(*object);
    return nlohmann::json::array({p.x, p.y}).dump();
  } catch (const std::invalid_argument&) {
    return "null";  // not a UI object
  }
}

// Reading starts a new measurement, so each call covers the frames since the last one: 30 ms over
// 4 frames gives 7.5. With no frames drawn the mean is 0.
double WebApp::takeMeanFrameMs() {
  const double mean = workFrames_ ? workMs_ / static_cast<double>(workFrames_) : 0.0;
  workMs_ = 0.0;
  workFrames_ = 0;
  return mean;
}

void WebApp::backKey() { session_->engine().input().keyPressed(eng::Key::Escape); }

glm::ivec2 WebApp::pixelsFor(const ResolutionGovernor& resolution) {
  return glm::max(glm::ivec2(glm::round(cssSizeOfCanvas() * resolution.ratio())), glm::ivec2(1));
}

// The drawing buffer follows the canvas's CSS size at the governor's ratio;
// touches arrive in CSS pixels and are scaled by the same ratio, and the UI
// learns how many pixels a CSS pixel is (its buttons' least size) and where
// the safe area lies.
void WebApp::followCanvasSize() {
  resolution_.setScreen(cssSizeOfCanvas(), deviceRatio());
  const glm::ivec2 pixels = pixelsFor(resolution_);
  // Setting a canvas's size clears it even when the size is the same, so it is set only on a
  // change.
  if (pixels != buffer_) {
    buffer_ = pixels;
    emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
    session_->engine().input().setScreenSize(pixels.x, pixels.y);
  }
  const glm::vec2 css = cssSizeOfCanvas();
  // Taken from the rounded buffer rather than from the governor: a CSS height of 333 at 1.25 gives
  // 416 pixels, so the ratio in use is 416 / 333, about 1.249.
  const float ratio = static_cast<float>(pixels.y) / css.y;
  input_->setScreen(css, ratio);
  eng::Input& input = session_->engine().input();
  input.setPixelsPerCssPixel(ratio);
  input.setSafeInsets(cssInsets_ * ratio);
}

// The result steers the animation loop: true asks for another frame, false ends it for good. That
// is why a pause returns true.
bool WebApp::frame(double nowMs) {
  if (failed_ || session_->finished()) return false;
  if (paused()) {
    // Forgets the last frame's time, so the length of the pause does not count as one huge step on
    // return.
    lastFrameMs_ = -1.0;
    return true;
  }
  // The first frame, and the first after a pause, has nothing to measure from and takes
  // options_.dt; later ones turn milliseconds into seconds, 1000 to 1016 giving 0.016. Only
  // measured times reach the governor.
  const double elapsed = lastFrameMs_ < 0.0 ? options_.dt : (nowMs - lastFrameMs_) / 1000.0;
  if (lastFrameMs_ >= 0.0) resolution_.frameShown(elapsed);
  // A fixed step ignores the clock: one step of options_.dt for each frame shown.
  const FrameSteps::Plan plan = fixedStep_ ? FrameSteps::Plan{1, options_.dt} : steps_.plan(elapsed);
  lastFrameMs_ = nowMs;
  const double began = emscripten_get_now();
  try {
    followCanvasSize();
    audio_->makeNextClip();
    eng::Engine& engine = session_->engine();
    // Stepped once for each frame shown, ahead of the game's steps, however many the plan holds.
    gestures_->step(engine.input());
    const eng::Scene* before = &engine.activeScene();
    // When raceFrames() returns true it takes the place of the planned steps. Otherwise the loop
    // stops early once the active scene changes or the session finishes, so steps planned for the
    // old scene are not spent on the new one.
    if (!session_->raceFrames(racePacer_))
      for (int k = 0; k < plan.count && &engine.activeScene() == before && !session_->finished(); ++k)
        session_->frame(static_cast<float>(plan.each));
    // A scene that came in at the end of this frame has not run its start hooks yet.
    if (&engine.activeScene() != before) return true;
    const glm::ivec2 pixels(engine.input().screenWidth(), engine.input().screenHeight());
    renderer_->draw(engine, pixels.x, pixels.y);
    // Only frames that were drawn count towards the mean; one that ends in a scene change has
    // already returned.
    workMs_ += emscripten_get_now() - began;
    ++workFrames_;
  } catch (const std::exception& e) {
    std::cerr << "swipebrawl: " << e.what() << '\n';
    // failed_ keeps later calls from running a session that has thrown, so the error is printed
    // once.
    failed_ = true;
    return false;
  }
  return true;
}

void WebApp::setHidden(bool hidden) {
  // The old pause state is read before the flag changes, so pauseChanged() can tell a real change.
  // If the page is both hidden and upright, ending one of them leaves the game paused and does
  // nothing more.
  const bool was = paused();
  hidden_ = hidden;
  pauseChanged(was);
}

void WebApp::setUpright(bool upright) {
  const bool was = paused();
  upright_ = upright;
  pauseChanged(was);
}

// Hidden or held upright (the note to turn the phone covers the game), the
// game stands still, silent, with no finger down and its progress saved.
void WebApp::pauseChanged(bool wasPaused) {
  const bool now = paused();
  if (now == wasPaused) return;
  if (now) {
    input_->cancelAll(session_->engine().input());
    // A browser may discard a hidden page without further notice, so the save starts now.
    SyncedPrefStore::syncToBrowser();
  }
  // The page may have no sound object at this point, hence the check.
  EM_ASM({ if (Module.sbAudio) { if ($0) Module.sbAudio.ctx.suspend(); else Module.sbAudio.ctx.resume(); } }, now);
}

// Touches and the mouse count on the canvas; keys and visibility on the page.
// A handled event is not passed on, so the browser neither scrolls, zooms nor
// makes mouse events of the touches.
void WebApp::registerEvents() {
  // Captures nothing, so that it converts to the plain function pointer Emscripten takes; the app
  // comes in through `self`. Start and move are told apart by type, and both end and cancel go to
  // touchUp().
  const auto touches = [](int type, const EmscriptenTouchEvent* e, void* self) -> EM_BOOL {
    WebApp& app = *static_cast<WebApp*>(self);
    eng::Input& input = app.session_->engine().input();
    for (int k = 0; k < e->numTouches; ++k) {
      const EmscriptenTouchPoint& t = e->touches[k];
      // The event lists fingers that did not change too. Without this check a second finger going
      // down would press the first one again.
      if (!t.isChanged) continue;
      const glm::vec2 at(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) app.input_->touchDown(t.identifier, at, input);
      else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) app.input_->touchMove(t.identifier, at, input);
      else app.input_->touchUp(t.identifier, at, input, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
    }
    return EM_TRUE;
  };
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, touches);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, touches);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, touches);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, touches);

  const auto mouse = [](int type, const EmscriptenMouseEvent* e, void* self) -> EM_BOOL {
    WebApp& app = *static_cast<WebApp*>(self);
    eng::Input& input = app.session_->engine().input();
    const glm::vec2 at(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) app.input_->mouseDown(at, input);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) app.input_->mouseMove(at, input);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0) app.input_->mouseUp(at, input);
    return EM_TRUE;
  };
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, mouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, mouse);
  // Set on the document, so a button let go outside the canvas still ends the drag.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, mouse);

  emscripten_set_keydown_callback(
      EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, [](int, const EmscriptenKeyboardEvent* e, void* self) -> EM_BOOL {
        WebApp& app = *static_cast<WebApp*>(self);
        // A held key repeats its keydown event; only the first press counts.
        if (e->repeat) return EM_FALSE;
        // Only a key that the game used is kept from the browser, so the others, such as reload,
        // go on working.
        return app.input_->key(e->code, e->shiftKey, app.session_->engine().input()) ? EM_TRUE : EM_FALSE;
      });

  emscripten_set_visibilitychange_callback(
      this, EM_FALSE, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
        static_cast<WebApp*>(self)->setHidden(e->hidden);
        return EM_FALSE;
      });
}
