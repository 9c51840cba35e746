#pragma once

#include <memory>

#include "engine/prefs/pref_store.h"

// The player's store in the page: SQLite in a folder that the browser keeps
// in IndexedDB. A write reaches the SQLite file at once and IndexedDB when the
// save that every write starts has landed; until then, if that save fails or
// hangs, the store says its progress is not safe and the game shows so.
class SyncedPrefStore : public eng::PrefStore {
 public:
  explicit SyncedPrefStore(std::unique_ptr<eng::PrefStore> inner) : inner_(std::move(inner)) {}

  int getInt(std::string_view key, int defaultValue) const override { return inner_->getInt(key, defaultValue); }
  std::string getString(std::string_view key, std::string_view defaultValue) const override {
    return inner_->getString(key, defaultValue);
  }
  bool hasKey(std::string_view key) const override { return inner_->hasKey(key); }
  std::vector<eng::PrefEntry> entries() const override { return inner_->entries(); }
  std::string notSafeBecause() const override;

  // Copies the folder to IndexedDB; a save asked for while one runs follows it.
  static void syncToBrowser();

 protected:
  void writeInt(std::string_view key, int value) override;
  void writeString(std::string_view key, std::string_view value) override;
  void eraseKey(std::string_view key) override;
  void applyChanges(const std::vector<eng::PrefChange>& changes) override;

 private:
  std::unique_ptr<eng::PrefStore> inner_;
};
