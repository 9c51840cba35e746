/*
 * Hands each change to the wrapped store and then starts the page's save, in that order so that
 * the save finds the change already written; if the store throws, no save starts.
 */
#include "app/web/synced_pref_store.h"

#include <emscripten.h>

#include <string>
#include <utility>

// The saving itself, its retries and its guard live in the page's
// progress_sync.js and tab_guard.js.
EM_JS(void, sbSaveProgress, (), { Module.sbProgress.save(); });
EM_JS(int, sbProgressNotSafe, (), { return Module.sbProgress.notSafe(); });

void SyncedPrefStore::syncToBrowser() { sbSaveProgress(); }

std::string SyncedPrefStore::notSafeBecause() const {
  return sbProgressNotSafe() ? "the browser has not saved the progress yet" : "";
}

void SyncedPrefStore::writeInt(std::string_view key, int value) {
  inner_->setInt(key, value);
  syncToBrowser();
}

void SyncedPrefStore::writeString(std::string_view key, std::string_view value) {
  inner_->setString(key, value);
  syncToBrowser();
}

void SyncedPrefStore::eraseKey(std::string_view key) {
  inner_->deleteKey(key);
  syncToBrowser();
}

// The whole batch goes in before one save, rather than a save for each change.
void SyncedPrefStore::applyChanges(const std::vector<eng::PrefChange>& changes) {
  inner_->apply(changes);
  syncToBrowser();
}
