#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A small line at the edge of the screen while some progress is only in
// memory because the disk refused it; it goes away once the retry lands.
class SaveNotice : public eng::Behaviour<SaveNotice> {
 public:
  eng::Ref<eng::GameObject> message;  // shown while progress waits to be saved

  void lateUpdate() override;
  void describe(nlohmann::json& out) const override;
};
