#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

struct PrefEntry {
  std::string key;
  std::variant<int, std::string> value;

  bool operator==(const PrefEntry&) const = default;
};

// One change of a batch: the key's new value, or its removal.
struct PrefChange {
  std::string key;
  std::optional<std::variant<int, std::string>> value;  // empty: the key is deleted

  bool operator==(const PrefChange&) const = default;
};

// The player's progress: integers and strings under text keys. A key holds one
// kind at a time, and reading the other kind answers the default, exactly as a
// missing key does, so a value written by an older build never reads as junk.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
  void setInt(std::string_view key, int value) {
    ++revision_;
    writeInt(key, value);
  }
  void setString(std::string_view key, std::string_view value) {
    ++revision_;
    writeString(key, value);
  }
  virtual bool hasKey(std::string_view key) const = 0;
  void deleteKey(std::string_view key) {
    ++revision_;
    eraseKey(key);
  }
  // Every change or none of them: a won fight's coins and unlocks land together.
  void apply(const std::vector<PrefChange>& changes) {
    ++revision_;
    applyChanges(changes);
  }
  // Counts the writes asked of the store, taken or refused: a value read at
  // one revision still stands while the revision does.
  std::uint64_t revision() const { return revision_; }
  // Every key in byte order, for state dumps and tools.
  virtual std::vector<PrefEntry> entries() const = 0;
  // Why changes this store took are not safe yet, for a store that saves
  // them some time after taking them (a browser's storage); empty when safe.
  virtual std::string notSafeBecause() const { return {}; }

 protected:
  virtual void writeInt(std::string_view key, int value) = 0;
  virtual void writeString(std::string_view key, std::string_view value) = 0;
  virtual void eraseKey(std::string_view key) = 0;
  virtual void applyChanges(const std::vector<PrefChange>& changes) = 0;
  // One change of a batch through the single-key calls.
  void applyOne(const PrefChange& change);

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace eng
