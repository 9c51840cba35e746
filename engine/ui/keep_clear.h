#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class GameObject;

// The box around an active UI element and everything shown under it, as
// drawn, in world units; empty where nothing under it has an area.
std::optional<glm::vec4> shownBoxOf(const GameObject& object);

// Keeps a UI element clear of another that may grow (a button grown to a
// thumb's size on a small screen): where the other's box, as drawn with all
// under it, comes closer than `gap` canvas units on the side the element steps away
// from, the element steps `away` (one of the four directions) by just that
// much, and it is back in its own place once there is room again.
class KeepClear : public Behaviour<KeepClear> {
 public:
  Ref<GameObject> other;
  glm::vec2 away{0.0f, -1.0f};
  float gap = 0.0f;
  // Steps even where the other lies wholly to one side across its way (a
  // row that stays in line as it steps over a narrower element).
  bool wholeRow = false;

  void lateUpdate() override { keepClear(); }
  void settle() override { keepClear(); }

 private:
  void keepClear();
  bool sameAsMeasured(const GameObject& them);

  glm::vec3 place_{0.0f};           // where its layout put it
  std::optional<glm::vec3> moved_;  // where it was last stepped to
  // What the last step was worked out from (see sameAsMeasured).
  struct Measured {
    std::uint64_t scene = 0;
    std::uint64_t attachments = 0;
    std::uint64_t layout = 0;
    std::uint64_t parent = 0;  // the parent's world matrix, by its stamp
    std::uint64_t mine = 0;    // the newest stamp in this element's tree
    const GameObject* other = nullptr;
    std::uint64_t theirs = 0;  // and in the other's
    std::array<std::uint32_t, 7> settings{};
    bool operator==(const Measured&) const = default;
  };
  Measured measured_;
};

}  // namespace eng
