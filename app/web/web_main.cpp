// The page's entry: the address's options (?autoplay&scene=SS_Level1&level=3
// become --autoplay --scene SS_Level1 --level 3) are read like the command
// line, the stored progress is fetched from IndexedDB, then the game starts.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/runner/run_options.h"
#include "app/web/web_app.h"

namespace {

std::unique_ptr<WebApp> app;
RunOptions options;
bool fixedStep = false;

void fail(const std::string& what) {
  std::cerr << "swipebrawl: " << what << '\n';
  EM_ASM({ if (Module.sbFatal) Module.sbFatal(UTF8ToString($0)); }, what.c_str());
}

}  // namespace

extern "C" {

// Called by the page once the progress folder holds what IndexedDB kept.
EMSCRIPTEN_KEEPALIVE void sbStart() {
  try {
    app = std::make_unique<WebApp>(options, fixedStep);
    app->start();
    EM_ASM({ if (Module.sbStarted) Module.sbStarted(); });
  } catch (const std::exception& e) {
    fail(e.what());
  }
}

// The whole state as JSON text, as the runner's --state prints it; empty before the start.
EMSCRIPTEN_KEEPALIVE const char* sbState() {
  static std::string text;
  text = app ? app->stateJson() : std::string();
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sbScreenPoint(const char* name) {
  static std::string text;
  text = app ? app->screenPointJson(name) : std::string("null");
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE double sbTakeMeanFrameMs() { return app ? app->takeMeanFrameMs() : 0.0; }

// The page turned upright (the note covers the game) or back.
EMSCRIPTEN_KEEPALIVE void sbSetUpright(int upright) {
  if (app) app->setUpright(upright != 0);
}

// The page's safe area, as insets in CSS pixels from each edge.
EMSCRIPTEN_KEEPALIVE void sbSetSafeInsets(double left, double bottom, double right, double top) {
  if (app) app->setSafeInsets(glm::vec4(left, bottom, right, top));
}

// The phone's back gesture, which the page turns into this call.
EMSCRIPTEN_KEEPALIVE void sbBackKey() {
  if (app) app->backKey();
}
}

int main(int argc, char** argv) {
  try {
    options = parseRunOptions(argc, argv);
  } catch (const std::exception& e) {
    fail(e.what());
    return 2;
  }
  for (int k = 1; k < argc; ++k)
    if (std::strncmp(argv[k], "--dt", 4) == 0) fixedStep = true;
  setenv("SWIPEBRAWL_CONTENT", "/content", 0);
  // A store chosen on the address (a trial run) lives in memory; the
  // player's own waits for its tab's turn and for what IndexedDB kept.
  if (!options.prefs.empty()) {
    sbStart();
    return 0;
  }
  EM_ASM({
    Module.sbTabGuard.whenOurs(function () { Module.sbProgress.load(_sbStart); }, function () {
      Module.sbWaiting('The game is already open in another tab of this browser. It starts here when that tab closes.');
    });
  });
  return 0;
}
