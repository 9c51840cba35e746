#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"

// A disk that can be told to refuse writes, as a file another program holds
// or a full disk does. A refused batch leaves nothing behind, as SQLite's
// rollback guarantees. The test keeps the shared state to look at the disk.
class RefusingPrefStore final : public eng::PrefStore {
 public:
  struct Disk {
    std::string refusal;  // empty: writes are accepted
    std::string notSafe;  // taken writes not saved yet (a browser still saving them)
    int acceptFirst = 0;  // batches still accepted before the refusal starts (a disk filling up)
    eng::MemoryPrefStore saved;
    int attempts = 0;
    std::vector<std::vector<eng::PrefChange>> batches;  // every accepted batch
  };

  explicit RefusingPrefStore(std::shared_ptr<Disk> disk) : disk_(std::move(disk)) {}

  int getInt(std::string_view key, int defaultValue = 0) const override { return disk_->saved.getInt(key, defaultValue); }
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override {
    return disk_->saved.getString(key, defaultValue);
  }
  bool hasKey(std::string_view key) const override { return disk_->saved.hasKey(key); }
  std::vector<eng::PrefEntry> entries() const override { return disk_->saved.entries(); }
  std::string notSafeBecause() const override { return disk_->notSafe; }

 protected:
  void writeInt(std::string_view key, int value) override { apply({{std::string(key), value}}); }
  void writeString(std::string_view key, std::string_view value) override {
    apply({{std::string(key), std::string(value)}});
  }
  void eraseKey(std::string_view key) override { apply({{std::string(key), std::nullopt}}); }
  void applyChanges(const std::vector<eng::PrefChange>& changes) override {
    ++disk_->attempts;
    if (!disk_->refusal.empty() && disk_->acceptFirst-- <= 0) throw std::runtime_error(disk_->refusal);
    disk_->saved.apply(changes);
    disk_->batches.push_back(changes);
  }

 private:
  std::shared_ptr<Disk> disk_;
};
