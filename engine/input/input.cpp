/*
 * Queues raw finger and key events as they are fed and shows them to the game a frame at a time.
 * Finger, key and screen size calls tell the listener first, then act, so a recorder hears events
 * in the order they were fed. beginFrame swaps in the queued keys and lets advance take from each
 * finger's queue what one phase can show, leaving the rest for later frames. Screen size, ratio
 * and insets skip the queues and take effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/layout_epoch.h"

namespace eng {

// Adds a finger when the id is new. The reference points into a vector, so it holds only until
// another finger is added or beginFrame erases some.
Input::Finger& Input::finger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return f;
  Finger f;
  f.id = id;
  fingers_.push_back(f);
  return fingers_.back();
}

void Input::fingerDown(int id, glm::vec2 position) {
  heard({.kind = InputEvent::Kind::down, .finger = id, .position = position});
  finger(id).pending.push_back({EventKind::down, position});
}

void Input::fingerMove(int id, glm::vec2 position) {
  heard({.kind = InputEvent::Kind::move, .finger = id, .position = position});
  finger(id).pending.push_back({EventKind::move, position});
}

void Input::fingerUp(int id, glm::vec2 position) {
  heard({.kind = InputEvent::Kind::up, .finger = id, .position = position});
  finger(id).pending.push_back({EventKind::up, position});
}

void Input::fingerCancel(int id) {
  heard({.kind = InputEvent::Kind::cancel, .finger = id});
  Finger& f = finger(id);
  // A cancel carries no place, so the last one a frame took stands in.
  f.pending.push_back({EventKind::cancel, f.position});
}

void Input::keyPressed(Key key) {
  heard({.kind = InputEvent::Kind::key, .key = key});
  queuedKeys_.push_back(key);
}

// Every UI rectangle may have another size on the new screen.
void Input::screenChanged() {
  LayoutEpoch::advance();
}

void Input::setScreenSize(int width, int height) {
  heard({.kind = InputEvent::Kind::screenSize, .size = {width, height}});
  width_ = width;
  height_ = height;
  screenChanged();
}

void Input::setPixelsPerCssPixel(float ratio) {
  pixelsPerCss_ = std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f;
  screenChanged();
}

void Input::setSafeInsets(glm::vec4 insets) {
  // The finite test is needed because std::max(NaN, 0.0f) returns the NaN.
  for (int k = 0; k < 4; ++k) insets_[k] = std::isfinite(insets[k]) ? std::max(insets[k], 0.0f) : 0.0f;
  screenChanged();
}

glm::vec4 Input::safeArea() const {
  const glm::vec2 screen(static_cast<float>(width_), static_cast<float>(height_));
  // Stopping low a pixel short of the far edge leaves room for the one pixel high adds: on a
  // screen 100 wide, a left inset of 120 gives low 99, high 100, width 1.
  const glm::vec2 low = glm::min(glm::vec2(insets_.x, insets_.y), glm::max(screen - 1.0f, glm::vec2(0.0f)));
  const glm::vec2 high = glm::max(screen - glm::vec2(insets_.z, insets_.w), low + 1.0f);
  return {low, high - low};
}

void Input::feed(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::down: fingerDown(e.finger, e.position); break;
    case InputEvent::Kind::move: fingerMove(e.finger, e.position); break;
    case InputEvent::Kind::up: fingerUp(e.finger, e.position); break;
    case InputEvent::Kind::cancel: fingerCancel(e.finger); break;
    case InputEvent::Kind::key: keyPressed(e.key); break;
    case InputEvent::Kind::screenSize: setScreenSize(e.size.x, e.size.y); break;
  }
}

bool Input::keyDown(Key key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

bool Input::touchBegan() const {
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool Input::hasPendingEvents() const {
  return !queuedKeys_.empty() ||
         std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.pending.empty(); });
}

void Input::beginFrame() {
  // Last frame's keys land in the queue and are cleared there, so a press shows for one frame.
  keysDown_.swap(queuedKeys_);
  queuedKeys_.clear();
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    advance(f, t);
    if (f.touching || f.finished) touches_.push_back(t);
  }
  // A finger that ended stays until the next beginFrame, where advance clears finished; it goes
  // then unless a new down was waiting.
  std::erase_if(fingers_, [](const Finger& f) { return !f.touching && !f.finished && f.pending.empty(); });
}

// Down, move, move, up fed together come out as Began, Moved, Ended over three calls: a run of
// moves merges into one phase, and a lift behind it waits.
void Input::advance(Finger& f, Touch& out) {
  const glm::vec2 before = f.position;
  f.finished = false;
  out.fingerId = f.id;
  if (!f.touching) {
    // Skip stray moves or lifts of a finger that is not down.
    while (!f.pending.empty() && f.pending.front().kind != EventKind::down) f.pending.pop_front();
    if (f.pending.empty()) return;
    f.position = f.pending.front().position;
    f.pending.pop_front();
    f.touching = true;
    out.phase = TouchPhase::Began;
    out.position = f.position;
    // The old position belongs to an earlier touch or is the origin, so a difference from it would
    // be a false jump.
    out.deltaPosition = glm::vec2(0.0f);
    return;
  }
  bool moved = false;
  while (!f.pending.empty() && f.pending.front().kind == EventKind::move) {
    f.position = f.pending.front().position;
    f.pending.pop_front();
    moved = true;
  }
  out.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
  if (!moved && !f.pending.empty()) {
    const Event e = f.pending.front();
    f.pending.pop_front();
    if (e.kind == EventKind::up || e.kind == EventKind::cancel) {
      if (e.kind == EventKind::up) f.position = e.position;
      out.phase = e.kind == EventKind::up ? TouchPhase::Ended : TouchPhase::Canceled;
      f.touching = false;
      f.finished = true;
    }
  }
  out.position = f.position;
  out.deltaPosition = f.position - before;
}

}  // namespace eng
