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
  // The hips and the cloud as last found alive: they hold while the
  // SceneEpoch stands (nothing freed, moved or switched) and neither
  // reference was aimed elsewhere, so a crowd's frame reads no live table
  // for them.
  struct Found {
    std::uint64_t epoch = 0;
    GameObject* hips = nullptr;
    GameObject* cloud = nullptr;
  };
  // What a frame reads comes first, in the component's first two cache
  // lines: the epoch and the hips in the first, read as the frame asks
  // for the hips ahead.
  Found found_;
  bool standing_ = false;
  float age_ = -1.0f;  // seconds since the body landed; negative while no puff shows

 public:
  Ref<GameObject> hips;
  Ref<GameObject> cloud;
  float lowAt = 0.35f;
  float lifetime = 1.0f;
  Ref<GameObject> head;

  void lateUpdate() override;
  // The lines a frame reads, and the hips' local values its next look reads.
  void prefetch() const override;

 private:
  const Found& found();
  void raise();
  void spread();
};

}  // namespace eng
