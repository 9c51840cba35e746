/*
 * Each frame, works out the page in view from the strip's position and sets both arrows to match,
 * so no other code has to report a page change.
 */
#include "menus/strip_arrows.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "progress/selection_strip.h"

namespace {

constexpr float dimmedAlpha = 0.25f;

void showPressable(eng::Button* arrow, bool pressable) {
  if (!arrow) return;
  arrow->interactable = pressable;
  for (const auto& child : arrow->gameObject().children())
    if (eng::Image* picture = child->getComponent<eng::Image>()) picture->color.a = pressable ? 1.0f : dimmedAlpha;
}

}  // namespace

// Mid-slide the arrows follow the page the strip stands nearer to.
void StripArrows::update() {
  if (!strip) return;
  const float x = strip->transform().localPosition().x;
  // A strip 1.6 page widths to the left rounds to page 2, counted from 0.
  const int page = static_cast<int>(std::lround(-x / selectionStrip::pageWidth));
  showPressable(prev.get(), page > 0);
  showPressable(next.get(), page < pageCount - 1);
}
