#pragma once

#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "app/window/finger_ids.h"
#include "engine/input/input.h"

// The fingers a front-end has put down, by the front-end's own name for each
// touch; the mouse is the finger with no touch name (std::nullopt). A second
// down of a finger already down, and moves or lifts of one that is not, are
// ignored, so a platform's stray or repeated events reach the game once.
template <class TouchName>
class PointerFingers {
 public:
  using Name = std::optional<TouchName>;

  explicit PointerFingers(FingerIds& ids) : ids_(ids) {}

  bool isDown(const Name& name) const { return down_.count(name) != 0; }

  void down(const Name& name, glm::vec2 at, eng::Input& input) {
    if (isDown(name)) return;
    const int id = ids_.acquire();
    down_.emplace(name, id);
    input.fingerDown(id, at);
  }

  void move(const Name& name, glm::vec2 at, eng::Input& input) {
    const auto it = down_.find(name);
    if (it != down_.end()) input.fingerMove(it->second, at);
  }

  void up(const Name& name, glm::vec2 at, eng::Input& input, bool cancelled = false) {
    const auto it = down_.find(name);
    if (it == down_.end()) return;
    if (cancelled) input.fingerCancel(it->second);
    else input.fingerUp(it->second, at);
    ids_.release(it->second);
    down_.erase(it);
  }

  // Lifts every finger as cancelled.
  void cancelAll(eng::Input& input) {
    for (const auto& [name, id] : down_) {
      input.fingerCancel(id);
      ids_.release(id);
    }
    down_.clear();
  }

 private:
  FingerIds& ids_;
  std::map<Name, int> down_;
};
