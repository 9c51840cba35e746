#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Animator;
}

// The player's fighter: turns gestures into moves.
class CharacterControl : public eng::Behaviour<CharacterControl> {
 public:
  static CharacterControl* _instance;

  eng::Ref<eng::Animator> _self;
  bool isMineControl = false;
  glm::vec3 target{0.0f};

  void onEnable() override;
  void onDisable() override;
};
