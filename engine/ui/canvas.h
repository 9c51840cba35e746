#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// The root of a UI tree. Its rectangle covers the screen's safe area (clear of
// notches and rounded corners) in canvas units: the reference resolution
// scaled so that the safe area's height maps to the reference height. Canvas
// units have their origin at the bottom left of the screen, as touches do;
// multiply by scaleFactor() for pixels.
class Canvas final : public Behaviour<Canvas> {
 public:
  int sortingOrder = 0;

  glm::vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(glm::vec2 size);

  // Pixels per canvas unit.
  float scaleFactor() const;
  // Width and height in canvas units for the current screen.
  glm::vec2 size() const;
  // The least width and height, in canvas units, of anything a thumb must
  // hit: kThumbCssPixels on the screen, however dense its pixels.
  static constexpr float kThumbCssPixels = 44.0f;
  float thumbSize() const;
  // True for a canvas that is not inside another canvas.
  bool isRoot() const;
  // Places the root at the safe area's centre; after the screen size changed, every
  // element under it keeps its anchored position in its new parent rectangle.
  // The event system calls it when the screen size changes.
  void fitToScreen();

  void onEnable() override;
  void onDisable() override;

 private:
  glm::vec2 referenceResolution_{1280.0f, 720.0f};
  void keepAnchoredPositions(glm::vec2 oldSize);

  std::optional<glm::vec2> laidOutFor_;  // the size the elements were last placed in
};

// The outermost canvas above an object (the object's own included): it sets
// the scale and sorting order. None for an object on no canvas.
Canvas* rootCanvasOf(const GameObject& object);

}  // namespace eng
