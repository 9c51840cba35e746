#pragma once

#include <algorithm>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

// Where UI elements lie on the screen, for tests of layouts over many screen
// sizes.

// The box around an object's rectangle and those of everything below it,
// shown or not.
inline std::optional<glm::vec4> boxOf(const eng::GameObject& o) {
  std::optional<glm::vec4> box;
  auto grow = [&](glm::vec4 r) {
    if (!box) {
      box = r;
      return;
    }
    const glm::vec2 low = glm::min(glm::vec2(*box), glm::vec2(r));
    const glm::vec2 high = glm::max(glm::vec2(box->x + box->z, box->y + box->w), glm::vec2(r.x + r.z, r.y + r.w));
    box = glm::vec4(low, high - low);
  };
  if (const auto r = eng::screenRectOf(o)) grow(*r);
  for (const auto& child : o.children())
    if (const auto r = boxOf(*child)) grow(*r);
  return box;
}

inline bool overlap(glm::vec4 a, glm::vec4 b) {
  const float dx = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
  const float dy = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
  return dx > 0.5f && dy > 0.5f;
}

inline bool inside(glm::vec4 r, glm::ivec2 screen) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.z <= static_cast<float>(screen.x) + 0.5f &&
         r.y + r.w <= static_cast<float>(screen.y) + 0.5f;
}
