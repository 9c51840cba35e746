#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {

// A puff of dust from the floor where a body comes down on it: the moment
// its `hips`, having stood higher, drop within `lowAt` of this object (the
// body's origin, on the floor between its feet). The `cloud`, hidden till
// then, rises under the middle of hips and `head`, spreads and fades over
// `lifetime` seconds of game time. It changes nothing but the picture.
class GroundDust : public Behaviour<GroundDust> {
  // The hips and the cloud as last found alive, and whether the hips hang
  // straight on this object: they hold while the SceneEpoch stands (nothing
  // freed, moved or switched) and neither reference was aimed elsewhere, so
  // a crowd's frame reads no live table and no parent link for them. First,
  // so that the epoch and the hips lie in the component's first cache line.
  struct Found {
    std::uint64_t epoch = 0;
    GameObject* hips = nullptr;
    GameObject* cloud = nullptr;
    bool hipsOnThis = false;
  };
  Found found_;

 public:
  Ref<GameObject> hips;
  Ref<GameObject> head;
  Ref<GameObject> cloud;
  float lowAt = 0.35f;
  float lifetime = 1.0f;

  void lateUpdate() override;
  // The component, and the hips' local values its next look reads.
  void prefetch() const override;

 private:
  const Found& found();
  float hipsHeight(const Found& parts) const;
  void raise();
  void spread();

  bool standing_ = false;
  float age_ = -1.0f;  // seconds since the body landed; negative while no puff shows
};

}  // namespace eng
