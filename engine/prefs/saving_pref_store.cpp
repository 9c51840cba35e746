/*
 * Passes writes through `change`, which updates the in-memory copy, records the key as waiting and
 * flushes unless a group is open. `flush` sends all waiting keys as one batch and forgets them
 * only after the disk has accepted it. The main loop's calls to `retryIfDue` supply the clock by
 * which retries are timed.
 */
#include "engine/prefs/saving_pref_store.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace eng {

namespace {

// The first retry comes soon (a lock taken for a moment), later ones less
// often so that a full disk does not cost a stall every frame.
constexpr double firstPause = 0.25;
constexpr double longestPause = 4.0;

}  // namespace

SavingPrefStore::SavingPrefStore(std::unique_ptr<PrefStore> disk) : disk_(std::move(disk)) {
  // An exception while listing the disk's entries leaves the constructor, so no store exists with
  // a partial copy.
  std::vector<PrefChange> copy;
  for (PrefEntry& entry : disk_->entries()) copy.push_back({std::move(entry.key), std::move(entry.value)});
  seen_.apply(copy);
}

int SavingPrefStore::getInt(std::string_view key, int defaultValue) const { return seen_.getInt(key, defaultValue); }

std::string SavingPrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  return seen_.getString(key, defaultValue);
}

bool SavingPrefStore::hasKey(std::string_view key) const { return seen_.hasKey(key); }

std::vector<PrefEntry> SavingPrefStore::entries() const { return seen_.entries(); }

void SavingPrefStore::writeInt(std::string_view key, int value) { change({std::string(key), value}); }

void SavingPrefStore::writeString(std::string_view key, std::string_view value) {
  change({std::string(key), std::string(value)});
}

void SavingPrefStore::eraseKey(std::string_view key) { change({std::string(key), std::nullopt}); }

void SavingPrefStore::applyChanges(const std::vector<PrefChange>& changes) {
  beginGroup();
  for (const PrefChange& c : changes) change(c);
  endGroup();
}

void SavingPrefStore::beginGroup() { ++groupDepth_; }

void SavingPrefStore::endGroup() {
  // An end without a matching begin does nothing, so the depth never drops below zero.
  if (groupDepth_ > 0 && --groupDepth_ == 0) flush();
}

void SavingPrefStore::change(PrefChange change) {
  seen_.apply({change});
  // A newer change replaces the waiting one: 5 and then 7 under one key sends only 7.
  waiting_.insert_or_assign(change.key, std::move(change));
  if (groupDepth_ == 0) flush();
}

bool SavingPrefStore::flush() {
  if (waiting_.empty() || groupDepth_ > 0) return waiting_.empty();
  std::vector<PrefChange> batch;
  batch.reserve(waiting_.size());
  for (const auto& [key, change] : waiting_) batch.push_back(change);
  try {
    disk_->apply(batch);
  } catch (const std::exception& e) {
    refusal_ = e.what();
    // Refusals in a row give pauses of 0.25, 0.5, 1, 2, 4 and then 4 again. The wait counts from
    // the last loop time seen: at 10.0 the first retry is due at 10.25.
    pause_ = std::clamp(pause_ * 2, firstPause, longestPause);
    retryAt_ = lastNow_ + pause_;
    return false;
  }
  waiting_.clear();
  refusal_.clear();
  pause_ = 0.0;
  return true;
}

void SavingPrefStore::retryIfDue(double now) {
  lastNow_ = now;
  if (!waiting_.empty() && now >= retryAt_) flush();
}

bool SavingPrefStore::flushWithin(std::chrono::milliseconds patience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::milliseconds(100);
  // Tries at least once, even with zero patience, then sleeps 100, 200, 400, 800 and at most 1000
  // ms. Inside an open group `flush` never reaches the disk, so waiting changes would use up the
  // whole patience.
  while (!flush() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(1000));
  }
  return waiting_.empty();
}

}  // namespace eng
