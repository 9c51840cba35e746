#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace eng {
class RectTransform;
}

// Each time its element is shown, pushes it half a screen aside and slides
// it back in. The push counts screen pixels and starts from wherever the
// element stands.
class ButtonMovement : public eng::Behaviour<ButtonMovement> {
 public:
  bool xDir = false;
  bool fromLeft = false;  // with xDir: pushed to the left, else to the right
  bool yDir = false;
  bool fromTop = false;  // with yDir: pushed down, else up
  float delay = 0.0f;
  float time = 1.0f;
  eng::EaseType _easeType = eng::EaseType::easeOutExpo;

  void onEnable() override;

 private:
  float xval = 0.0f;  // the slide's target
  float yval = 0.0f;
  eng::Ref<eng::RectTransform> _thisRECT;
};
