#include "engine/ui/button.h"

#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layout_epoch.h"
#include "engine/core/scene_epoch.h"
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
void Button::keepThumbSized(bool always) {
  RectTransform* rt = gameObject().getComponent<RectTransform>();
  if (!rt) return;
  const std::uint64_t world = transform().worldStamp();
  const Measured now{world, LayoutEpoch::now(), SceneEpoch::now(), GameObject::attachments()};
  // Measured as now, the button stood on a canvas, and a canvas gone since
  // would have moved the SceneEpoch.
  if (!always && now == measured_ && rt->sizeDelta() == grownSize_) return;
  // Moving under another canvas rebuilds the button's world matrix.
  if (always || world != measured_.world || !canvas_) canvas_ = rootCanvasOf(gameObject());
  const Canvas* canvas = canvas_.get();
  if (!canvas) return;
  if (rt->sizeDelta() != grownSize_) givenSize_ = rt->sizeDelta();
  const glm::vec2 given = givenExtent(*rt);
  measured_ = now;
  const glm::mat4& m = transform().localToWorld();
  const glm::mat4& root = canvas->transform().localToWorld();
  const glm::vec2 rootScale(glm::length(glm::vec3(root[0])), glm::length(glm::vec3(root[1])));
  const glm::vec2 scale =
      glm::vec2(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))) / glm::max(rootScale, glm::vec2(1e-6f));
  const glm::vec2 thumb = glm::vec2(canvas->thumbSize()) / glm::max(scale, glm::vec2(0.5f));
  const glm::vec2 wanted = givenSize_ + glm::max(thumb - given, glm::vec2(0.0f));
  grownSize_ = wanted;
  if (rt->sizeDelta() == wanted) return;
  const glm::vec4 before = rt->rect();
  rt->setSizeDelta(wanted);
  for (const auto& child : gameObject().children())
    if (RectTransform* c = child->getComponent<RectTransform>()) c->keepAnchoredPosition(before);
}

// Only a stretched rectangle takes part of its parent's size; the parent's
// rectangle is worked out up the whole tree, so a fixed one is spared that.
glm::vec2 Button::givenExtent(const RectTransform& rt) const {
  const glm::vec2 stretch = rt.anchorMax() - rt.anchorMin();
  if (stretch == glm::vec2(0.0f)) return givenSize_;
  const glm::vec4 parent = rt.parentRect();
  return glm::vec2(parent.z, parent.w) * stretch + givenSize_;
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
