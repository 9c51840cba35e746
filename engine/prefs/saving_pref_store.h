#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"

namespace eng {

// Stands between the game and the store on disk so that a write the disk
// refuses (another program holding the file, a full disk) never stops the
// game: the change is kept in memory, reads see it at once, and it is tried
// again after a short wait, with the next write, at a scene change and at
// exit. Reads come from a copy taken when the store is opened, so they cannot
// fail either.
class SavingPrefStore final : public PrefStore {
 public:
  explicit SavingPrefStore(std::unique_ptr<PrefStore> disk);

  int getInt(std::string_view key, int defaultValue = 0) const override;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
  bool hasKey(std::string_view key) const override;
  std::vector<PrefEntry> entries() const override;

  // Writes between the two calls go to the disk together or not at all
  // (groups may nest; the outermost end writes).
  void beginGroup();
  void endGroup();

  // Tries every change still waiting, in one batch; true when none is left.
  bool flush();
  // Flushes once the wait after the last refusal is over; `now` is loop time.
  void retryIfDue(double now);
  // Keeps trying, with pauses, for up to `patience` of real time.
  bool flushWithin(std::chrono::milliseconds patience);

  bool unsaved() const { return !waiting_.empty() || !disk_->notSafeBecause().empty(); }
  // Why the disk refused the last try; empty once everything is saved.
  const std::string& refusal() const { return refusal_; }

 protected:
  void writeInt(std::string_view key, int value) override;
  void writeString(std::string_view key, std::string_view value) override;
  void eraseKey(std::string_view key) override;
  void applyChanges(const std::vector<PrefChange>& changes) override;

 private:
  void change(PrefChange change);

  std::unique_ptr<PrefStore> disk_;
  MemoryPrefStore seen_;
  std::map<std::string, PrefChange, std::less<>> waiting_;  // the latest change per key
  int groupDepth_ = 0;
  std::string refusal_;
  double pause_ = 0.0;       // loop seconds before the next retry
  double retryAt_ = 0.0;
  double lastNow_ = 0.0;
};

}  // namespace eng
