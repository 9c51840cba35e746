#pragma once

#include <algorithm>

#include "engine/core/component.h"

namespace eng {

// A value between a minimum and a maximum, shown as a bar.
class Slider : public Behaviour<Slider> {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;

  float value() const { return value_; }
  void setValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
  float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

 private:
  float value_ = 0.0f;
};

}  // namespace eng
