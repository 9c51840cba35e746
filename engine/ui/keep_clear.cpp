#include "engine/ui/keep_clear.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/layout_epoch.h"
#include "engine/core/scene_epoch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

// The box of an active object and all shown under it, its own rectangle
// `own` (as rect() gives it) known: each child's is worked out from it, not
// again from the canvas down.
std::optional<glm::vec4> shownBoxFrom(const GameObject& object, const RectTransform* rt, glm::vec4 own) {
  std::optional<glm::vec4> box;
  if (rt) {
    const glm::vec4 drawn = worldBoxOf(object, own);
    if (drawn.z > 0.0f && drawn.w > 0.0f) box = drawn;
  }
  const glm::vec4 forChildren = rt ? own : glm::vec4(0.0f);
  for (const auto& child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    const RectTransform* c = child->getComponent<RectTransform>();
    // A canvas of its own is laid out by its own rule.
    const glm::vec4 childRect =
        !c ? glm::vec4(0.0f) : child->getComponent<Canvas>() ? c->rect() : c->rectIn(forChildren);
    const std::optional<glm::vec4> r = shownBoxFrom(*child, c, childRect);
    if (!r) continue;
    if (!box) {
      box = r;
      continue;
    }
    const glm::vec2 low = glm::min(glm::vec2(*box), glm::vec2(*r));
    const glm::vec2 high = glm::max(glm::vec2(*box) + glm::vec2(box->z, box->w), glm::vec2(*r) + glm::vec2(r->z, r->w));
    box = glm::vec4(low, high - low);
  }
  return box;
}

// The newest world-matrix stamp of an object and all shown under it. Each
// build of a matrix takes a stamp above every earlier one, so a tree in
// which any matrix was built again has a newer one.
std::uint64_t newestStamp(const GameObject& object) {
  std::uint64_t newest = object.transform().worldStamp();
  for (const auto& child : object.children())
    if (child->activeInHierarchy()) newest = std::max(newest, newestStamp(*child));
  return newest;
}

}  // namespace

std::optional<glm::vec4> shownBoxOf(const GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  const RectTransform* rt = object.getComponent<RectTransform>();
  return shownBoxFrom(object, rt, rt ? rt->rect() : glm::vec4(0.0f));
}

void KeepClear::keepClear() {
  const GameObject* them = other.get();
  if (!them || !them->activeInHierarchy()) return;
  const glm::vec3 at = transform().localPosition();
  if (at != moved_) place_ = at;
  transform().setLocalPosition(place_);
  // Found as measured, it was not stepped: it stands where the step put it.
  if (sameAsMeasured(*them)) return;
  const std::optional<glm::vec4> mine = shownBoxOf(gameObject());
  const std::optional<glm::vec4> theirs = shownBoxOf(*them);
  float step = 0.0f;
  const int axis = away.x != 0.0f ? 0 : 1;
  const int across = 1 - axis;
  const auto low = [](const glm::vec4& r, int i) { return r[i]; };
  const auto high = [](const glm::vec4& r, int i) { return r[i] + r[i + 2]; };
  const bool facing = wholeRow || (mine && theirs && low(*mine, across) < high(*theirs, across) &&
                                   low(*theirs, across) < high(*mine, across));
  if (mine && theirs && facing)
    step =
        away[axis] < 0.0f ? high(*mine, axis) + gap - low(*theirs, axis) : high(*theirs, axis) + gap - low(*mine, axis);
  glm::vec3 to = place_;
  if (step > 0.0f) {
    const Transform* parent = transform().parent();
    const float scale = parent ? glm::length(glm::vec3(parent->localToWorld()[axis])) : 1.0f;
    to[axis] += (away[axis] < 0.0f ? -step : step) / std::max(scale, 1e-6f);
  }
  transform().setLocalPosition(to);
  moved_ = to;
}

// Everything the step is worked out from, as it stands now: when it is all
// as it was, so is the step, and neither tree is measured again. Every
// rectangle's size and place in its parent, and which objects are shown,
// hold while the three epochs stand still; the settings are kept as bits.
bool KeepClear::sameAsMeasured(const GameObject& them) {
  const Transform* parent = transform().parent();
  Measured now{.scene = SceneEpoch::now(),
               .attachments = GameObject::attachments(),
               .layout = LayoutEpoch::now(),
               .parent = parent ? parent->worldStamp() : 0,
               .mine = newestStamp(gameObject()),
               .other = &them,
               .theirs = newestStamp(them)};
  const float settings[] = {place_.x, place_.y, place_.z, away.x, away.y, gap, wholeRow ? 1.0f : 0.0f};
  static_assert(sizeof settings == sizeof now.settings);
  std::memcpy(now.settings.data(), settings, sizeof settings);
  const bool same = moved_ && now == measured_;
  measured_ = now;
  return same;
}

}  // namespace eng
