#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class GameObject;

// Keeps the UI elements under it (a row of buttons, a grid of keys) at least
// `gap` canvas units apart as drawn: where buttons grown to a thumb's size
// would bring two facing ones closer, the elements spread evenly out from
// their middle, along each axis just as far as needed, and are back in their
// own places once there is room again.
class KeepApart : public Behaviour<KeepApart> {
 public:
  float gap = 0.0f;

  void lateUpdate() override { keepApart(); }
  void settle() override { keepApart(); }

 private:
  struct Member {
    Ref<GameObject> object;
    glm::vec3 place{0.0f};           // where its layout put it
    std::optional<glm::vec3> moved;  // where it was last spread to
  };

  void keepApart();
  void takeMembers();
  // How far the members' offsets from their middle must stretch on `axis`.
  float stretchOn(int axis, const std::vector<glm::vec4>& boxes) const;

  std::vector<Member> members_;
};

}  // namespace eng
