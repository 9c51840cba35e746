#pragma once

#include <SDL_events.h>

#include <utility>

#include <glm/glm.hpp>

#include "app/window/pointer_fingers.h"

class KeyGestures;

// SDL's fingers, mouse and keys as the engine's touches and keys. Touches
// are in drawable pixels with the origin at the bottom left. The mouse is one
// more finger while its left button is down. SDL's own copies of touches as
// mouse events (and back) are ignored, so nothing arrives twice.
class InputMapper {
 public:
  struct Screen {
    glm::ivec2 window;  // SDL's window coordinates (points)
    glm::ivec2 pixels;  // the drawable, which the game sees
  };

  InputMapper(FingerIds& ids, KeyGestures& gestures) : fingers_(ids), gestures_(gestures) {}

  // Sets the hints that keep SDL from copying touches into mouse events and
  // back; call before the video subsystem starts.
  static void setHints();

  void handle(const SDL_Event& event, eng::Input& input, const Screen& screen);
  // Lifts every finger as cancelled: the window lost the focus mid-touch.
  void cancelAll(eng::Input& input);

 private:
  void touch(const SDL_TouchFingerEvent& e, eng::Input& input, const Screen& screen);
  void mouseButton(const SDL_MouseButtonEvent& e, eng::Input& input, const Screen& screen);
  void mouseMotion(const SDL_MouseMotionEvent& e, eng::Input& input, const Screen& screen);
  void key(const SDL_KeyboardEvent& e, eng::Input& input);

  PointerFingers<std::pair<SDL_TouchID, SDL_FingerID>> fingers_;
  KeyGestures& gestures_;
};
