#pragma once

#include "engine/core/component.h"
#include "fight/marker_settings.h"

// A spawn marker of a level layout: creates its enemy when the layout is
// switched on and writes its settings into it.
class EnemyCreator : public eng::Behaviour<EnemyCreator>, public MarkerSettings {
 public:
  void start() override;
};
