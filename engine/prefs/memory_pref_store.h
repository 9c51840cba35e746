#pragma once

#include <functional>
#include <map>

#include "engine/prefs/pref_store.h"

namespace eng {

// Lives only as long as the run: for tests and for playing without touching
// the saved progress.
class MemoryPrefStore final : public PrefStore {
 public:
  int getInt(std::string_view key, int defaultValue = 0) const override;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
  bool hasKey(std::string_view key) const override;
  std::vector<PrefEntry> entries() const override;

 protected:
  void writeInt(std::string_view key, int value) override;
  void writeString(std::string_view key, std::string_view value) override;
  void eraseKey(std::string_view key) override;
  void applyChanges(const std::vector<PrefChange>& changes) override;

 private:
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace eng
