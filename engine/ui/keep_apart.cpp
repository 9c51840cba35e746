/*
 * Puts the children back in their own places, measures their boxes there, and spreads the shown
 * ones from their common middle where a facing pair stands too close. takeMembers() first matches
 * the remembered list to the children; stretchOn() then gives one factor per axis, 1 meaning there
 * is room enough. Both axes work from the boxes measured before any spreading.
 */
#include "engine/ui/keep_apart.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/keep_clear.h"

namespace eng {

namespace {

float low(const glm::vec4& r, int axis) { return r[axis]; }
float high(const glm::vec4& r, int axis) { return r[axis] + r[axis + 2]; }
float middle(const glm::vec4& r, int axis) { return r[axis] + r[axis + 2] * 0.5f; }

}  // namespace

// The children as they are now; one added or removed since starts afresh.
void KeepApart::takeMembers() {
  const auto& children = gameObject().children();
  const bool same = children.size() == members_.size() &&
                    std::equal(children.begin(), children.end(), members_.begin(),
                               [](const auto& child, const Member& m) { return m.object.get() == child.get(); });
  if (same) return;
  members_.clear();
  for (const auto& child : children) members_.push_back({Ref<GameObject>(child.get()), {}, std::nullopt});
}

// Two members face each other on an axis where they overlap across it; the
// least stretch of their offsets that parts every facing pair by the gap.
float KeepApart::stretchOn(int axis, const std::vector<glm::vec4>& boxes) const {
  const int across = 1 - axis;
  float stretch = 1.0f;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const glm::vec4 &a = boxes[i], &b = boxes[j];
      // Boxes that only touch across the axis do not face each other.
      if (low(a, across) >= high(b, across) || low(b, across) >= high(a, across)) continue;
      const glm::vec4& first = middle(a, axis) <= middle(b, axis) ? a : b;
      const glm::vec4& second = &first == &a ? b : a;
      const float apart = middle(second, axis) - middle(first, axis);
      // Centres this close cannot be parted by stretching, and dividing by their distance would
      // give a huge factor.
      if (apart <= 1e-3f) continue;
      // Centres 100 apart with facing halves of 50 and 60 and a gap of 10 need 120, a stretch of
      // 1.2.
      const float needed = (high(first, axis) - middle(first, axis)) + (middle(second, axis) - low(second, axis)) + gap;
      stretch = std::max(stretch, needed / apart);
    }
  return stretch;
}

void KeepApart::keepApart() {
  takeMembers();
  std::vector<glm::vec4> boxes;
  std::vector<Member*> shown;
  for (Member& m : members_) {
    GameObject* o = m.object.get();
    if (!o) continue;
    const glm::vec3 at = o->transform().localPosition();
    // A position other than the one last set here came from elsewhere, so it becomes the new
    // place; on the first run `moved` is empty and always differs.
    if (at != m.moved) m.place = at;
    // Measuring from the spread position instead would add one stretch to the next.
    o->transform().setLocalPosition(m.place);
    m.moved = m.place;
    if (const std::optional<glm::vec4> box = shownBoxOf(*o)) {
      boxes.push_back(*box);
      shown.push_back(&m);
    }
  }
  if (boxes.size() < 2) return;
  const glm::mat4& world = transform().localToWorld();
  for (int axis = 0; axis < 2; ++axis) {
    const float stretch = stretchOn(axis, boxes);
    if (stretch <= 1.0f) continue;
    float first = middle(boxes[0], axis), last = first;
    for (const glm::vec4& box : boxes) {
      first = std::min(first, middle(box, axis));
      last = std::max(last, middle(box, axis));
    }
    const float centre = (first + last) * 0.5f;
    // Boxes are in world units but local positions are in this object's, so the shift is divided
    // by its scale on the axis.
    const float scale = std::max(glm::length(glm::vec3(world[axis])), 1e-6f);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // Starts from `moved`, not `place`, so the second axis keeps the first one's shift.
      glm::vec3 to = *shown[i]->moved;
      to[axis] += (middle(boxes[i], axis) - centre) * (stretch - 1.0f) / scale;
      shown[i]->object->transform().setLocalPosition(to);
      shown[i]->moved = to;
    }
  }
}

}  // namespace eng
