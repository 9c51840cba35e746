#pragma once

namespace eng {

// Trigger contacts, line tests and rigid bodies.
class Physics {
 public:
  // Reports triggers that began to touch another collider this frame.
  void step();
};

}  // namespace eng
