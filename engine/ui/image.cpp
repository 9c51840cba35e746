/*
 * Limits the fill amount and writes the image's state out as JSON.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace eng {

// std::clamp passes NaN through, so NaN and infinities become 0 first.
void Image::setFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

void Image::describe(nlohmann::json& out) const {
  out["fillAmount"] = fillAmount_;
  if (sprite) out["sprite"] = sprite->name;
}

}  // namespace eng
