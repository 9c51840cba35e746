#include "app/web/synced_pref_store.h"

#include <emscripten.h>

#include <utility>

// clang-format off
EM_JS(void, sbSyncPrefs, (), {
  const s = Module.sbPrefsSync || (Module.sbPrefsSync = { running: false, again: false, done: 0 });
  if (s.running) { s.again = true; return; }
  s.running = true;
  FS.syncfs(false, function (error) {
    s.running = false;
    if (error) console.error('swipebrawl: progress not saved to the browser: ' + error);
    else s.done++;
    if (s.again) { s.again = false; _sbSyncPrefsAgain(); }
  });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void sbSyncPrefsAgain() { sbSyncPrefs(); }

void SyncedPrefStore::syncToBrowser() { sbSyncPrefs(); }

void SyncedPrefStore::setInt(std::string_view key, int value) {
  inner_->setInt(key, value);
  syncToBrowser();
}

void SyncedPrefStore::setString(std::string_view key, std::string_view value) {
  inner_->setString(key, value);
  syncToBrowser();
}

void SyncedPrefStore::deleteKey(std::string_view key) {
  inner_->deleteKey(key);
  syncToBrowser();
}

void SyncedPrefStore::apply(const std::vector<eng::PrefChange>& changes) {
  inner_->apply(changes);
  syncToBrowser();
}
