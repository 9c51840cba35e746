#include "engine/ui/button.h"

#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

namespace eng {

namespace {
Method::Kind kindFor(const Button::Argument& a) {
  switch (a.index()) {
    case 1: return Method::Kind::withInt;
    case 2: return Method::Kind::withFloat;
    case 3: return Method::Kind::withBool;
    default: return Method::Kind::plain;
  }
}
}  // namespace

void Button::bindClick(Component& target, std::string method, Argument argument) {
  method_ = &target.method(method, kindFor(argument));
  target_ = Ref<Component>(target);
  methodName_ = std::move(method);
  argument_ = argument;
}

void Button::click() {
  Component* target = target_.get();
  if (!interactable || !target || !method_) return;
  switch (method_->kind) {
    case Method::Kind::plain: method_->plain(*target); break;
    case Method::Kind::withInt: method_->withInt(*target, std::get<int>(argument_)); break;
    case Method::Kind::withFloat: method_->withFloat(*target, std::get<float>(argument_)); break;
    case Method::Kind::withBool: method_->withBool(*target, std::get<bool>(argument_)); break;
    case Method::Kind::routine: break;
  }
}

void Button::describe(nlohmann::json& out) const {
  out["onClick"] = methodName_;
  // The argument the click passes, so a script can `press` it by name.
  std::visit(
      [&out](const auto& value) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) out["argument"] = value;
      },
      argument_);
  out["interactable"] = interactable;
}

}  // namespace eng
