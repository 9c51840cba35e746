#pragma once

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace eng {
class Impact;
}

// The blows the picture is feeling: each impact on screen is timed from the
// frame it was first seen, so the camera shakes and the struck part flashes
// for a moment after contact, on the loop's clock and never the game's.
class ImpactTracker {
 public:
  // The impacts on screen this frame, at loop time `now` in seconds;
  // forgets the ones that are gone.
  void update(const std::vector<const eng::Impact*>& seen, double now);
  // How far to move the camera this frame.
  glm::vec3 shake() const { return shake_; }
  // How white a surface at `point` flashes, 0 to 1.
  float flashAt(glm::vec3 point) const;

 private:
  struct Fresh {
    glm::vec3 at;
    float reach;
    float strength;  // 1 at contact, fading to 0
  };
  std::unordered_map<const eng::Impact*, double> firstSeen_;
  std::vector<Fresh> fresh_;
  glm::vec3 shake_{0.0f};
};
