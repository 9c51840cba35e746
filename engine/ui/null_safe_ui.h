#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Screens are built from parts a scene may leave out, so a component sets
// its parts through these and an empty handle is simply skipped.
namespace eng::ui {

inline void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

inline void setInteractable(const Ref<Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

inline void setText(const Ref<Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace eng::ui
