#pragma once

#include <memory>

#include "engine/look/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

// A UI picture. A filled image shows only part of itself: horizontally from
// the left (or right), vertically from the bottom, or as a clockwise sweep
// (radial) from the top.
class Image : public Behaviour<Image, Graphic> {
 public:
  enum class Type { simple, filled };
  enum class FillMethod { horizontal, vertical, radial360 };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::simple;
  FillMethod fillMethod = FillMethod::horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top

  float fillAmount() const { return fillAmount_; }
  // Held within 0..1, as a bar is.
  void setFillAmount(float amount);
  void describe(nlohmann::json& out) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace eng
