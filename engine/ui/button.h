#pragma once

#include <string>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

// A pressable UI element. Its click calls one named method of a component,
// with an optional argument, resolved when the click is bound.
class Button : public Behaviour<Button> {
 public:
  using Argument = std::variant<std::monostate, int, float, bool>;

  bool interactable = true;

  // Throws std::invalid_argument when `target` has no such method taking
  // that argument.
  void bindClick(Component& target, std::string method, Argument argument = {});
  void click();
  const std::string& onClickName() const { return methodName_; }
  const Argument& onClickArgument() const { return argument_; }
  void describe(nlohmann::json& out) const override;

 private:
  Ref<Component> target_;
  std::string methodName_;
  Argument argument_;
  const Method* method_ = nullptr;
};

}  // namespace eng
