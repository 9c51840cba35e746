#include "menus/load_rotater.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace {
const char* const firstCaption = "Loading.";
// "Loading..." is ten characters: one more dot starts the count again.
constexpr std::size_t longestCaption = 10;
}  // namespace

void loadRotater::start() {
  if (loadingTxt) {
    loadingTxt->text = firstCaption;
    invokeRepeating("loadingprogress", 1.0f, 0.5f);
  }
  if (bg) eng::fadeFrom(*bg, {.alpha = 0.0f, .time = 2.0f, .delay = 1.0f});
}

// A fixed step per frame: the sign spins with the frame rate, as a sign of life.
void loadRotater::update() { transform().rotate({0.0f, 0.0f, -3.0f}, eng::Space::self); }

void loadRotater::loadingprogress() {
  if (!loadingTxt) return;
  std::string& text = loadingTxt->text;
  text += ".";
  if (text.size() > longestCaption) text = firstCaption;
}
