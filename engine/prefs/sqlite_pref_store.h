#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/store_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The saved progress on disk: one SQLite file in WAL mode with full sync, so
// a write is on disk when it returns and a kill at any moment neither loses a
// finished write nor damages the file. Every call that fails throws
// std::runtime_error naming the file; nothing fails silently.
class SqlitePrefStore final : public PrefStore {
 public:
  // A file that is not a usable store is renamed to "<file>.corrupt-<n>" and
  // kept for inspection; `notice` then holds one line saying so (else empty)
  // and the game goes on with a fresh store. Throws when the file cannot be
  // opened or written at all, or when another running copy of the game holds it.
  static std::unique_ptr<SqlitePrefStore> open(const std::filesystem::path& file, std::string& notice);

  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;
  ~SqlitePrefStore() override;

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
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  SqlitePrefStore(std::filesystem::path file, std::unique_ptr<StoreLock> lock, Db db);
  static Db openFile(const std::filesystem::path& file);
  Statement prepare(const char* sql) const;
  void bindKey(sqlite3_stmt* statement, std::string_view key) const;
  bool lookUp(std::string_view key) const;
  void finishWrite(sqlite3_stmt* statement, std::string_view key);
  void exec(const char* sql);
  [[noreturn]] void fail(const std::string& action) const;

  std::filesystem::path file_;
  std::unique_ptr<StoreLock> lock_;
  Db db_;
  Statement select_;
  Statement upsert_;
  Statement erase_;
  Statement all_;
};

}  // namespace eng
