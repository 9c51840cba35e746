#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class Canvas;
class RectTransform;

// A pressable UI element. Its click calls one named method of a component,
// with an optional argument, resolved when the click is bound. Where its
// rectangle is smaller than a thumb (Canvas::thumbSize) it grows around its
// pivot to that size, drawn and hit alike, and goes back to the size it was
// given once the screen leaves room.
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

  void onEnable() override { keepThumbSized(true); }
  void lateUpdate() override { keepThumbSized(false); }
  void settle() override { keepThumbSized(true); }

 private:
  Ref<Component> target_;
  std::string methodName_;
  Argument argument_;
  const Method* method_ = nullptr;
  // The rectangle's sizeDelta as its layout gave it, and as last grown here.
  glm::vec2 givenSize_{0.0f};
  std::optional<glm::vec2> grownSize_;
  // What the size was last worked out from; a frame that finds the same
  // leaves the button as it stands. The world matrix covers the canvas's
  // (the canvas is the button or above it), the epochs every rectangle, the
  // screen and the canvas's scale.
  struct Measured {
    std::uint64_t world = 0;  // the button's world matrix, by its stamp
    std::uint64_t layout = 0;
    std::uint64_t scene = 0;
    std::uint64_t attachments = 0;
    bool operator==(const Measured&) const = default;
  };
  Measured measured_;
  Ref<Canvas> canvas_;

  void keepThumbSized(bool always);
  glm::vec2 givenExtent(const RectTransform& rt) const;
};

}  // namespace eng
