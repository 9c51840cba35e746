/*
 * Copies the store's unsaved flag onto the message's visibility and reports that visibility in the
 * state dump.
 */
#include "progress/save_notice.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"

void SaveNotice::lateUpdate() {
  const bool unsaved = eng::prefs().unsaved();
  // Comparing first means setActive runs on a change alone, not on each call.
  if (message && message->activeSelf() != unsaved) message->setActive(unsaved);
}

// A missing message object reports false.
void SaveNotice::describe(nlohmann::json& out) const { out["showing"] = message && message->activeSelf(); }
