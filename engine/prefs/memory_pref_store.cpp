/*
 * Keeps preferences in a map in memory, each value an int or a string under its key. Reads return
 * the caller's default both when the key is absent and when the value has the other type. Writes
 * replace the value together with its type.
 */
#include "engine/prefs/memory_pref_store.h"

namespace eng {

int MemoryPrefStore::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // The pointer is null when the key holds a string, so a type mismatch yields the default instead
  // of throwing.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string MemoryPrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void MemoryPrefStore::writeInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // An owned copy of the key is made only for a new entry; overwriting does without one.
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

void MemoryPrefStore::writeString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else {
    it->second = std::string(value);
  }
}

bool MemoryPrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefStore::eraseKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::applyChanges(const std::vector<PrefChange>& changes) {
  // Changes are applied one by one in list order; if one throws, those before it stay applied.
  for (const PrefChange& change : changes) applyOne(change);
}

std::vector<PrefEntry> MemoryPrefStore::entries() const {
  std::vector<PrefEntry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) result.push_back({key, value});
  return result;
}

}  // namespace eng
