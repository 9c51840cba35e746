#pragma once

#include <glm/glm.hpp>

#include "app/window/pointer_fingers.h"

class KeyGestures;

// The page's touches (every finger), mouse and keys as the engine's input.
// Positions arrive in CSS pixels from the canvas's top left and leave in
// drawing-buffer pixels from the bottom left, as the game counts them. The
// browser's own copies of touches as mouse events are prevented at the source.
class WebInput {
 public:
  WebInput(FingerIds& ids, KeyGestures& gestures) : fingers_(ids), gestures_(gestures) {}

  // The canvas's CSS size and its pixels per CSS pixel.
  void setScreen(glm::vec2 cssSize, float pixelRatio);

  void touchDown(long identifier, glm::vec2 css, eng::Input& input);
  void touchMove(long identifier, glm::vec2 css, eng::Input& input);
  void touchUp(long identifier, glm::vec2 css, eng::Input& input, bool cancelled);
  void mouseDown(glm::vec2 css, eng::Input& input);
  void mouseMove(glm::vec2 css, eng::Input& input);
  void mouseUp(glm::vec2 css, eng::Input& input);
  // A key by its DOM code ("ArrowLeft", "KeyA", ...); false for a key the game does not use.
  bool key(const char* code, bool shift, eng::Input& input);
  // Lifts every finger as cancelled: the page was hidden mid-touch.
  void cancelAll(eng::Input& input);

 private:
  glm::vec2 toPixels(glm::vec2 css) const;

  PointerFingers<long> fingers_;
  KeyGestures& gestures_;
  glm::vec2 cssSize_{1.0f};
  float ratio_ = 1.0f;
};
