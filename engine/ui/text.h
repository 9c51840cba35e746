#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace eng {

// A UI text, laid out inside its rectangle.
class Text : public Behaviour<Text, Graphic> {
 public:
  enum class Align { left, center, right };

  std::string text;
  int fontSize = 28;  // canvas units
  Align align = Align::center;
  bool bold = false;

  Text() { raycastTarget = false; }
  void describe(nlohmann::json& out) const override;
};

}  // namespace eng
