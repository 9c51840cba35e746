/*
 * Turns each frame's touches into button clicks and finds what the screen shows at a point. A step
 * refits the canvases if the safe area changed, then tracks each touch: the topmost graphic under
 * it decides which button, if any, it is for. A click needs a touch to begin and end on the same
 * button. Graphics, canvases and overlays are listed by Ref, so lookups skip entries whose object
 * is gone. The free functions at the end give an object's place in canvas units or pixels, which
 * the press rules also use.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

// The rectangle through the object's world matrix, so rotated and scaled
// elements are hit where they are drawn; a rectangle squashed flat is never hit.
bool contains(const RectTransform& rt, glm::vec2 point) {
  // Solves point = a + s*u + t*v, where u and v are the rectangle's edges in the world; the point
  // is inside when s and t both lie in 0 to 1. With u = (100, 0), v = (0, 50) and d = (25, 25),
  // det is 5000, s is 0.25 and t is 0.5: a hit.
  const glm::vec4 r = rt.rect();
  const glm::mat4& m = rt.transform().localToWorld();
  auto world = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  const glm::vec2 a = world(r.x, r.y);
  const glm::vec2 u = world(r.x + r.z, r.y) - a;
  const glm::vec2 v = world(r.x, r.y + r.w) - a;
  const float det = u.x * v.y - u.y * v.x;
  // Written as a negation so that a NaN determinant is refused too. A mirrored rectangle has a
  // negative one and still works, as the division cancels the sign.
  if (!(std::abs(det) > 0.0f)) return false;
  const glm::vec2 d = point - a;
  const float s = (d.x * v.y - d.y * v.x) / det;
  const float t = (u.x * d.y - u.y * d.x) / det;
  return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
}

// Where a graphic is drawn: later means on top.
struct DrawOrder {
  int sortingOrder = 0;
  int sceneRank = 0;              // kept objects are drawn after the active scene's
  std::vector<std::size_t> path;  // sibling indices from the root: a child comes after its parent
  std::size_t component = 0;

  // Fields count in the order listed. Paths compare element by element and a prefix comes first,
  // so {0, 2} is drawn before its child {0, 2, 0}, and both before the sibling {0, 3}.
  bool operator<(const DrawOrder& o) const {
    return std::tie(sortingOrder, sceneRank, path, component) <
           std::tie(o.sortingOrder, o.sceneRank, o.path, o.component);
  }
};

// Gives the list's size when the item is not in it.
template <class T>
std::size_t indexOf(const std::vector<std::unique_ptr<T>>& list, const T* item) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == item; });
  return static_cast<std::size_t>(it - list.begin());
}

DrawOrder drawOrderOf(const Graphic& graphic, const Canvas& canvas) {
  const GameObject& object = graphic.gameObject();
  DrawOrder order;
  order.sortingOrder = canvas.sortingOrder;
  order.sceneRank = object.scene() == &Engine::current().persistentScene() ? 1 : 0;
  order.component = indexOf<Component>(object.components(), &graphic);
  const GameObject* o = &object;
  // Collected from the object upwards, then reversed, because the comparison must start at the
  // root.
  for (; o->parent(); o = o->parent()) order.path.push_back(indexOf<GameObject>(o->parent()->children(), o));
  order.path.push_back(o->scene() ? indexOf<GameObject>(o->scene()->roots(), o) : 0);
  std::reverse(order.path.begin(), order.path.end());
  return order;
}

bool pressable(const Button& button) { return button.interactable && button.isActiveAndEnabled(); }

// The button a press on `hit` is for: on its object or the nearest ancestor
// with one, if it can be pressed. One still sliding in from off screen, or
// squashed flat, cannot.
Button* pressableButton(const Graphic& hit) {
  Button* button = hit.gameObject().getComponentInParent<Button>();
  return button && pressable(*button) && onScreen(button->gameObject()) ? button : nullptr;
}

}  // namespace

void EventSystem::step() {
  fitCanvasesOnResize();
  // Fingers that no touch of this frame marks as seen are dropped at the end. One that has just
  // lifted is still listed as a touch, so its record lasts through this step.
  for (Finger& f : fingers_) f.seen = false;
  for (const Touch& touch : input().touches()) track(touch);
  std::erase_if(fingers_, [](const Finger& f) { return !f.seen; });
}

void EventSystem::fitCanvasesOnResize() {
  const glm::vec4 now = input().safeArea();
  // The whole rectangle is compared, so a safe area that shifts without changing size also refits
  // the canvases.
  if (now == screen_) return;
  screen_ = now;
  for (const Ref<Canvas>& canvas : canvases_)
    if (Canvas* c = canvas.get()) c->fitToScreen();
}

EventSystem::Finger& EventSystem::finger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return f;
  Finger& f = fingers_.emplace_back();
  f.id = id;
  return f;
}

void EventSystem::track(const Touch& touch) {
  Finger& f = finger(touch.fingerId);
  f.seen = true;
  // Looked up in every phase, so overUI follows the finger as it moves and is also true over a
  // graphic that belongs to no button.
  const Graphic* hit = raycast(touch.position);
  f.overUI = hit != nullptr;
  Button* button = hit ? pressableButton(*hit) : nullptr;
  switch (touch.phase) {
    case TouchPhase::Began:
      // Set even when null, so a touch that begins off any button cannot click one it later slides
      // onto.
      f.pressed = button;
      selected_ = button ? &button->gameObject() : nullptr;
      break;
    case TouchPhase::Ended:
      // Moves leave the pressed button alone: sliding off and back before lifting still clicks,
      // lifting elsewhere does not. A button that can no longer be pressed by then gives null here
      // and is not clicked.
      if (!button || f.pressed != button) break;
      f.pressed = nullptr;
      // Last: the click may run any game code, which may deactivate this very UI.
      button->click();
      break;
    case TouchPhase::Canceled: f.pressed = nullptr; break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: break;
  }
}

// While an overlay is active every pointer counts as over the UI, even an unknown finger.
// Otherwise the answer is the one from the finger's last tracked touch, and false for an id not
// tracked.
bool EventSystem::isPointerOverUI(int fingerId) const {
  if (topOverlay()) return true;
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId; });
  return it != fingers_.end() && it->overUI;
}

GameObject* EventSystem::currentSelected() const { return selected_.get(); }

Graphic* EventSystem::raycast(glm::vec2 pixel) const {
  Graphic* best = nullptr;
  DrawOrder bestOrder;
  const Overlay* top = topOverlay();
  for (const Ref<Graphic>& ref : graphics_) {
    Graphic* g = ref.get();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    // An active overlay is modal: graphics outside it are passed over, so a touch there hits
    // nothing.
    if (top && !g->gameObject().isUnder(top->gameObject())) continue;
    const RectTransform* rt = g->gameObject().getComponent<RectTransform>();
    const Canvas* canvas = rootCanvasOf(g->gameObject());
    if (!rt || !canvas || !canvas->isActiveAndEnabled()) continue;
    // World matrices under a canvas are in canvas units, so the pixel is divided by the root
    // canvas's scale first.
    if (!contains(*rt, pixel / canvas->scaleFactor())) continue;
    DrawOrder order = drawOrderOf(*g, *canvas);
    // The draw order walks up the tree, so it is worked out only for graphics that contain the
    // point.
    if (!best || bestOrder < order) {
      best = g;
      bestOrder = std::move(order);
    }
  }
  return best;
}

// Tests a press at the button's centre by the rules a real touch meets. Covered also means that no
// graphic was hit there at all. The button must have a RectTransform and a canvas: without them
// onScreen() lets it through and screenPointOf() throws.
EventSystem::Reach EventSystem::reach(const Button& button) const {
  if (!pressable(button)) return Reach::unpressable;
  if (!onScreen(button.gameObject())) return Reach::offScreen;
  const Graphic* hit = raycast(screenPointOf(button.gameObject()));
  return hit && pressableButton(*hit) == &button ? Reach::clicks : Reach::covered;
}

void EventSystem::addGraphic(Graphic& graphic) { graphics_.emplace_back(graphic); }

// Entries whose graphic is already gone are cleared out along the way.
void EventSystem::removeGraphic(Graphic& graphic) {
  std::erase_if(graphics_, [&](const Ref<Graphic>& r) { return !r || r.get() == &graphic; });
}

void EventSystem::openOverlay(Overlay& overlay) {
  // Removing it first keeps an overlay from being listed twice and moves a reopened one to the
  // top.
  closeOverlay(overlay);
  overlays_.emplace_back(overlay);
}

void EventSystem::closeOverlay(Overlay& overlay) {
  std::erase_if(overlays_, [&](const Ref<Overlay>& r) { return !r || r.get() == &overlay; });
}

Overlay* EventSystem::topOverlay() const {
  // Newest first; an inactive overlay stays listed but gives way to the one opened before it.
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if (Overlay* o = it->get(); o && o->isActiveAndEnabled()) return o;
  return nullptr;
}

void EventSystem::addCanvas(Canvas& canvas) { canvases_.emplace_back(canvas); }

void EventSystem::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &canvas; });
}

glm::vec2 screenPointOf(const GameObject& object) {
  const RectTransform* rt = object.getComponent<RectTransform>();
  const Canvas* canvas = rootCanvasOf(object);
  if (!rt || !canvas) throw std::invalid_argument(object.path() + " is not a UI element on a canvas");
  // The middle of the rectangle, which need not be the object's pivot.
  const glm::vec4 r = rt->rect();
  const glm::vec4 local(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0.0f, 1.0f);
  const glm::vec4 centre = object.transform().localToWorld() * local;
  return glm::vec2(centre) * canvas->scaleFactor();
}

std::optional<glm::vec4> worldRectOf(const GameObject& object) {
  const RectTransform* rt = object.getComponent<RectTransform>();
  if (!rt) return std::nullopt;
  return worldBoxOf(object, rt->rect());
}

// The upright box around the four transformed corners, as x, y, width and height. A 100 by 50
// rectangle turned a quarter gives a box of 50 by 100.
glm::vec4 worldBoxOf(const GameObject& object, glm::vec4 r) {
  const glm::mat4& m = object.transform().localToWorld();
  // Starting from the extremes lets the first corner set both bounds.
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x, r.y + r.w),
                                 glm::vec2(r.x + r.z, r.y + r.w)}) {
    const glm::vec2 at(m * glm::vec4(corner, 0.0f, 1.0f));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  return glm::vec4(low, high - low);
}

std::optional<glm::vec4> screenRectOf(const GameObject& object) {
  const Canvas* canvas = rootCanvasOf(object);
  const std::optional<glm::vec4> r = canvas ? worldRectOf(object) : std::nullopt;
  if (!r) return std::nullopt;
  return *r * canvas->scaleFactor();
}

// Judged by the middle of the object's box against the whole screen, not the safe area. A box 100
// pixels wide starting at x = -40 has its middle at 10 and passes; starting at -60 its middle is
// at -10 and it fails. An object with no rectangle or canvas counts as on screen, one with no
// width or height does not.
bool onScreen(const GameObject& object) {
  const std::optional<glm::vec4> r = screenRectOf(object);
  if (!r) return true;
  // A pixel of slack for rounding at the screen's edges.
  constexpr float slack = 1.0f;
  const glm::vec2 screen(input().screenWidth(), input().screenHeight());
  const glm::vec2 middle(r->x + r->z / 2, r->y + r->w / 2);
  return r->z > 0.0f && r->w > 0.0f && middle.x >= -slack && middle.y >= -slack && middle.x <= screen.x + slack &&
         middle.y <= screen.y + slack;
}

}  // namespace eng
