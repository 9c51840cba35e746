#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/touch.h"

namespace eng {

// Touches and keys as the game sees them in one frame. The front-end (window,
// script, player bot) feeds raw finger events at any time; beginFrame turns
// them into at most one phase change per finger per frame, so a finger that
// goes down and up between two frames still shows Began, then Ended.
class Input {
 public:
  Input(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

  void fingerDown(int id, glm::vec2 position);
  void fingerMove(int id, glm::vec2 position);
  void fingerUp(int id, glm::vec2 position);
  void fingerCancel(int id);
  void keyPressed(Key key);
  void setScreenSize(int width, int height);
  // Screen pixels per CSS pixel (the browser's unit of length, about what a
  // finger covers of it the same on any phone): 1 unless the front-end knows better.
  void setPixelsPerCssPixel(float ratio);
  // Insets from the screen's edges that notches and rounded corners cover,
  // in pixels: left, bottom, right, top.
  void setSafeInsets(glm::vec4 insets);
  void beginFrame();

  // Hears every raw event as it is fed, before any frame sees it (a recorder).
  using Listener = std::function<void(const InputEvent&)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // Feeds a recorded event as the front-end first fed it.
  void feed(const InputEvent& event);

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool keyDown(Key key) const;
  // True when a finger went down in this frame.
  bool touchBegan() const;
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  float pixelsPerCssPixel() const { return pixelsPerCss_; }
  // The screen clear of its insets, in pixels from the bottom left: x, y,
  // width, height (at least a pixel each way, whatever the insets).
  glm::vec4 safeArea() const;
  // True while raw events are still waiting to be seen by a frame.
  bool hasPendingEvents() const;

 private:
  enum class EventKind { down, move, up, cancel };
  struct Event {
    EventKind kind;
    glm::vec2 position;
  };
  struct Finger {
    int id = 0;
    bool touching = false;  // between Began and Ended/Canceled
    bool finished = false;  // reported Ended/Canceled last frame
    glm::vec2 position{0.0f};
    std::deque<Event> pending;
  };
  Finger& finger(int id);
  void advance(Finger& f, Touch& out);
  void heard(const InputEvent& event) {
    if (listener_) listener_(event);
  }
  void screenChanged();

  int width_;
  int height_;
  float pixelsPerCss_ = 1.0f;
  glm::vec4 insets_{0.0f};
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::vector<Key> queuedKeys_;
  std::vector<Key> keysDown_;
  Listener listener_;
};

}  // namespace eng
