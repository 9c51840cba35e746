#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace eng {

class Button;
class Canvas;
class GameObject;
class Graphic;
class Overlay;
struct Touch;

// Fingers on the UI, run right after input is sampled: which finger is over a
// raycast graphic, which element is selected, and button clicks. A finger
// that goes down on a button and lifts over the same button clicks it once.
// The top-most graphic under a finger belongs to the canvas with the highest
// sorting order and, within it, comes last in depth-first order, as later
// siblings are drawn over earlier ones (kept objects over the active scene's).
class EventSystem {
 public:
  void step();

  // True while that finger's current position is over a raycast graphic, and
  // for every finger while an overlay is open; a finger keeps its answer
  // through the frame it lifts in.
  bool isPointerOverUI(int fingerId) const;
  // The button a press last began on; empty after a press elsewhere and once
  // the object is destroyed.
  GameObject* currentSelected() const;

  // The top-most raycast graphic at a pixel position, or nullptr; while an
  // overlay is open, only one under the top overlay.
  Graphic* raycast(glm::vec2 pixel) const;
  // How a tap at the centre of a button would fare now. A button takes
  // touches only while it is active, enabled and interactable and lies whole
  // on the screen; a tap then clicks it unless something drawn over it takes
  // the touch.
  enum class Reach { clicks, unpressable, offScreen, covered };
  Reach reach(const Button& button) const;

  // Graphics and canvases join while active and enabled.
  void addGraphic(Graphic& graphic);
  void removeGraphic(Graphic& graphic);
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Overlays stack up in the order they open; the last one open is on top.
  void openOverlay(Overlay& overlay);
  void closeOverlay(Overlay& overlay);
  Overlay* topOverlay() const;

 private:
  struct Finger {
    int id = 0;
    bool overUI = false;
    bool seen = false;  // still reported by input this frame
    Ref<Button> pressed;
  };

  void fitCanvasesOnResize();
  Finger& finger(int id);
  void track(const Touch& touch);

  std::vector<Ref<Graphic>> graphics_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Overlay>> overlays_;
  std::vector<Finger> fingers_;
  Ref<GameObject> selected_;
  glm::vec4 screen_{-1.0f};  // the safe area the canvases were fitted to
};

// The pixel position of the centre of a UI object's rectangle; throws
// std::invalid_argument for an object without a rectangle on a canvas.
glm::vec2 screenPointOf(const GameObject& object);
// Where a UI object's rectangle lies on the screen as laid out now, in pixels
// from the bottom left: (x, y, width, height) of the box around it as drawn
// (rotated or scaled elements included); empty for an object that is not a
// UI element on a canvas.
std::optional<glm::vec4> screenRectOf(const GameObject& object);
// The same box in world units (the canvas's units, before its scale to
// pixels); empty for an object without a rectangle, on a canvas or not.
std::optional<glm::vec4> worldRectOf(const GameObject& object);
// That box for the object's rectangle `rect`, as its RectTransform's rect() gives it.
glm::vec4 worldBoxOf(const GameObject& object, glm::vec4 rect);
// True when a UI object's rectangle, as drawn, has an area and its middle,
// where a thumb lands, lies on the screen: a card peeking in from the edge
// can be tapped, a button still sliding in from far off cannot. True for an
// object that is not a UI element.
bool onScreen(const GameObject& object);

}  // namespace eng
