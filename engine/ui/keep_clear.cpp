#include "engine/ui/keep_clear.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

struct Box {
  glm::vec2 low{std::numeric_limits<float>::max()};
  glm::vec2 high{std::numeric_limits<float>::lowest()};
};

// The box around a UI element as drawn, in canvas units.
std::optional<Box> boxOf(const GameObject& object) {
  const RectTransform* rt = object.getComponent<RectTransform>();
  if (!rt) return std::nullopt;
  const glm::vec4 r = rt->rect();
  const glm::mat4& m = object.transform().localToWorld();
  Box box;
  for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x, r.y + r.w),
                                 glm::vec2(r.x + r.z, r.y + r.w)}) {
    const glm::vec2 at(m * glm::vec4(corner, 0.0f, 1.0f));
    box.low = glm::min(box.low, at);
    box.high = glm::max(box.high, at);
  }
  return box;
}

}  // namespace

void KeepClear::keepClear() {
  const GameObject* them = other.get();
  if (!them || !them->activeInHierarchy()) return;
  const glm::vec3 at = transform().localPosition();
  if (at != moved_) place_ = at;
  transform().setLocalPosition(place_);
  const std::optional<Box> mine = boxOf(gameObject());
  const std::optional<Box> theirs = boxOf(*them);
  float step = 0.0f;
  const int axis = away.x != 0.0f ? 0 : 1;
  const int across = 1 - axis;
  const bool facing = wholeRow || (mine && theirs && mine->low[across] < theirs->high[across] &&
                                   theirs->low[across] < mine->high[across]);
  if (mine && theirs && facing)
    step = away[axis] < 0.0f ? mine->high[axis] + gap - theirs->low[axis] : theirs->high[axis] + gap - mine->low[axis];
  glm::vec3 to = place_;
  if (step > 0.0f) {
    const Transform* parent = transform().parent();
    const float scale = parent ? glm::length(glm::vec3(parent->localToWorld()[axis])) : 1.0f;
    to[axis] += (away[axis] < 0.0f ? -step : step) / std::max(scale, 1e-6f);
  }
  transform().setLocalPosition(to);
  moved_ = to;
}

}  // namespace eng
