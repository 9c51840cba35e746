#pragma once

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

// The player's progress: integers and strings under text keys. A key holds one
// kind at a time, and reading the other kind answers the default, exactly as a
// missing key does, so a value written by an older build never reads as junk.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual bool hasKey(std::string_view key) const = 0;
  virtual void deleteKey(std::string_view key) = 0;
  // Every key in byte order, for state dumps and tools.
  virtual std::vector<PrefEntry> entries() const = 0;
};

}  // namespace eng
