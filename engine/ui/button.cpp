#include "engine/ui/button.h"

#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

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

// The thumb size is compared with the rectangle as drawn, through the scales
// of the button and its parents; a page popping in from nothing counts as at
// half its size at most, so its buttons never swell far while it opens.
void Button::keepThumbSized() {
  RectTransform* rt = gameObject().getComponent<RectTransform>();
  const Canvas* canvas = rootCanvasOf(gameObject());
  if (!rt || !canvas) return;
  if (rt->sizeDelta != grownSize_) givenSize_ = rt->sizeDelta;
  const glm::mat4& m = transform().localToWorld();
  const glm::mat4& root = canvas->transform().localToWorld();
  const glm::vec2 rootScale(glm::length(glm::vec3(root[0])), glm::length(glm::vec3(root[1])));
  const glm::vec2 scale =
      glm::vec2(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))) / glm::max(rootScale, glm::vec2(1e-6f));
  const glm::vec2 thumb = glm::vec2(canvas->thumbSize()) / glm::max(scale, glm::vec2(0.5f));
  const glm::vec4 parent = rt->parentRect();
  const glm::vec2 given = glm::vec2(parent.z, parent.w) * (rt->anchorMax - rt->anchorMin) + givenSize_;
  const glm::vec2 wanted = givenSize_ + glm::max(thumb - given, glm::vec2(0.0f));
  grownSize_ = wanted;
  if (rt->sizeDelta == wanted) return;
  const glm::vec4 before = rt->rect();
  rt->sizeDelta = wanted;
  for (const auto& child : gameObject().children())
    if (RectTransform* c = child->getComponent<RectTransform>()) c->keepAnchoredPosition(before);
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
