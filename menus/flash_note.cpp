/*
 * Shows a note and hides it again through a delayed call by name.
 */
#include "menus/flash_note.h"

#include "engine/core/game_object.h"

void FlashNote::bindMethods(eng::Methods<FlashNote>& m) { m.add("Hide", &FlashNote::Hide); }

void FlashNote::Show() {
  gameObject().setActive(true);
  // Drops a hide still pending, so a repeated press gets the full time again.
  cancelInvoke("Hide");
  invoke("Hide", seconds);
}

void FlashNote::Hide() { gameObject().setActive(false); }
