#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// Expects each named element (`find` gives it from its name) whole on the
// screen and clear of every other one.
template <class Find>
void expectApartOnScreen(const std::vector<std::string>& names, glm::ivec2 screen, Find find) {
  std::vector<glm::vec4> boxes;
  for (const std::string& name : names) {
    const eng::GameObject* o = find(name);
    ASSERT_NE(o, nullptr) << name;
    const std::optional<glm::vec4> box = boxOf(*o);
    ASSERT_TRUE(box) << name;
    EXPECT_TRUE(inside(*box, screen)) << name;
    boxes.push_back(*box);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlap(boxes[i], boxes[j])) << names[i] << " x " << names[j];
}
