#pragma once

namespace eng {

// Pointer-over-UI tests per finger, the selected element and button clicks.
class EventSystem {
 public:
  void step();
};

}  // namespace eng
