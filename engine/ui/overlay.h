#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

// A pop-up or panel over the pages. While one is open, the event system
// gives touches only to the UI under the overlay opened last; everything
// below it, the pages and the scene behind them, takes none. The back key is
// its way out: the method bound here, or else closing it.
class Overlay : public Behaviour<Overlay> {
 public:
  // Throws std::invalid_argument when `target` has no such method.
  void bindBack(Component& target, std::string method);
  void back();

  void onEnable() override;
  void onDisable() override;

 private:
  Ref<Component> target_;
  const Method* method_ = nullptr;
};

}  // namespace eng
