#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// What UI images and texts share: a colour and whether a finger on it counts
// as a finger on the UI. While active and enabled it is known to the event
// system, so hit tests look only at what is on screen.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  void onEnable() override;
  void onDisable() override;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace eng
