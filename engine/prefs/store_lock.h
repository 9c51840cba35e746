#pragma once

#include <filesystem>

namespace eng {

// Keeps a second copy of the game away from the saved progress while this
// one runs: two copies writing the same store would overwrite each other's
// coins. The lock lives in "<store>.lock" and ends with the process, however
// it ends.
class StoreLock {
 public:
  // Throws std::runtime_error naming the store when another running copy
  // holds it, or when the lock file cannot be made.
  explicit StoreLock(const std::filesystem::path& store);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

 private:
  int fd_ = -1;
};

}  // namespace eng
