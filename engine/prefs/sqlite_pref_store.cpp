#include "engine/prefs/sqlite_pref_store.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;

// An existing file must hold this table letter for letter: anything else was
// written by something other than this store and is not trusted with progress.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    "key BLOB PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK ((typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR typeof(value) = 'text')"
    ") WITHOUT ROWID";

// Opening waits out another program finishing a write instead of failing.
// Once the game plays, a write waits no longer than a small part of a
// frame: a refused write is kept and tried again later, so a program holding
// the file for seconds never holds up a frame.
constexpr int kOpenBusyTimeoutMs = 250;
constexpr int kPlayBusyTimeoutMs = 4;

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// The file's content is at fault, not the disk: the one case where the file
// is moved aside rather than reported.
struct BrokenStore : std::runtime_error {
  BrokenStore(const std::string& message, std::string cause) : std::runtime_error(message), reason(std::move(cause)) {}
  std::string reason;
};

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

[[noreturn]] void throwFor(sqlite3* db, int rc, const fs::path& file, const char* sql) {
  std::string reason = sqlite3_errmsg(db);
  std::string message = "preference store " + quoted(file) + ": \"" + sql + "\" failed: " + reason;
  int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw BrokenStore(message, reason);
  throw std::runtime_error(message);
}

// Runs one statement to the end and returns the first column of each row.
std::vector<std::string> run(sqlite3* db, const char* sql, const fs::path& file) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, Finalize> statement(raw);
  if (rc != SQLITE_OK) throwFor(db, rc, file, sql);
  std::vector<std::string> rows;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  if (rc != SQLITE_DONE) throwFor(db, rc, file, sql);
  return rows;
}

int schemaVersion(sqlite3* db, const fs::path& file) { return std::stoi(run(db, "PRAGMA user_version", file).at(0)); }

// Why an existing file cannot serve as the store, or nothing when it can
// (including a new, empty file).
std::optional<std::string> findProblem(sqlite3* db, const fs::path& file) {
  try {
    std::vector<std::string> check = run(db, "PRAGMA quick_check", file);
    if (check.size() != 1 || check[0] != "ok")
      return "it failed the integrity check: " + (check.empty() ? std::string("no answer") : check[0]);
    int version = schemaVersion(db, file);
    if (version == 0) {
      if (run(db, "SELECT count(*) FROM sqlite_master", file).at(0) == "0") return std::nullopt;
      return std::string("it is a database of another kind");
    }
    if (version != kSchemaVersion)
      return "it has layout version " + std::to_string(version) + ", this build reads version " +
             std::to_string(kSchemaVersion);
    std::vector<std::string> table =
        run(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", file);
    if (table.size() != 1 || table[0] != kCreateTable) return std::string("its tables are not a preference store's");
    // A trigger, view or index beside the table would act on the game's own
    // reads and writes.
    std::vector<std::string> others =
        run(db, "SELECT type || ' \"' || name || '\"' FROM sqlite_master WHERE NOT (type = 'table' AND name = 'prefs')",
            file);
    if (!others.empty()) return "it holds a " + others[0] + " beside the preference table";
    return std::nullopt;
  } catch (const BrokenStore& broken) {
    return broken.reason;
  }
}

bool taken(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

// Keeps the bad file (and its write-ahead log, which must never be replayed
// into the fresh store) under the first free "<file>.corrupt-<n>" name.
fs::path moveAside(const fs::path& file) {
  const char* sidecars[] = {"-wal", "-shm"};
  for (int n = 1;; ++n) {
    fs::path target = withSuffix(file, ".corrupt-" + std::to_string(n));
    if (taken(target) || taken(withSuffix(target, "-wal")) || taken(withSuffix(target, "-shm"))) continue;
    // The log goes first: if a later rename fails, the bad file stays put and
    // is found again on the next start, but no fresh store ever meets its log.
    std::error_code error;
    for (const char* sidecar : sidecars) {
      if (!error && taken(withSuffix(file, sidecar)))
        fs::rename(withSuffix(file, sidecar), withSuffix(target, sidecar), error);
    }
    if (!error) fs::rename(file, target, error);
    if (error)
      throw std::runtime_error("preference store " + quoted(file) + " is unusable and could not be moved to " +
                               quoted(target) + ": " + error.message());
    return target;
  }
}

void configure(sqlite3* db, const fs::path& file) {
  if (sqlite3_db_readonly(db, "main") == 1)
    throw std::runtime_error("preference store " + quoted(file) + " is read-only");
  std::vector<std::string> mode = run(db, "PRAGMA journal_mode = WAL", file);
  if (mode.empty() || mode[0] != "wal")
    throw std::runtime_error("preference store " + quoted(file) + ": write-ahead logging is unavailable on this disk");
  run(db, "PRAGMA synchronous = FULL", file);
  // Inside one transaction so two copies of the game starting together cannot
  // both create the table.
  run(db, "BEGIN IMMEDIATE", file);
  if (schemaVersion(db, file) == 0) {
    run(db, kCreateTable, file);
    run(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(), file);
  }
  run(db, "COMMIT", file);
}

// Bytes for SQLite: an empty view may carry a null pointer, which SQLite would
// store as NULL instead of an empty key or text.
const char* bytes(std::string_view text) { return text.empty() ? "" : text.data(); }

std::string columnBytes(sqlite3_stmt* statement, int column) {
  int size = sqlite3_column_bytes(statement, column);
  if (size == 0) return {};
  return std::string(static_cast<const char*>(sqlite3_column_blob(statement, column)), static_cast<size_t>(size));
}

// Leaves a reused statement ready for the next call however this one ends.
struct Rewind {
  explicit Rewind(sqlite3_stmt* statement) : statement(statement) {}
  Rewind(const Rewind&) = delete;
  Rewind& operator=(const Rewind&) = delete;
  ~Rewind() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  sqlite3_stmt* statement;
};

// The store and its log are written in place: through a symbolic link they
// would overwrite whatever file the link names.
void refuseLinks(const fs::path& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path name = withSuffix(path, suffix);
    if (fs::is_symlink(fs::symlink_status(name)))
      throw std::runtime_error("preference store " + quoted(path) + ": " + quoted(name) +
                               " is a symbolic link; progress is kept only in a file of the game's own, so "
                               "nothing was opened (remove the link to start)");
  }
}

}  // namespace

void SqlitePrefStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqlitePrefStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const fs::path& file, std::string& notice) {
  notice.clear();
  // Absolute, so the name can never be taken for an SQLite URI or ":memory:".
  fs::path path = fs::absolute(file);
  refuseLinks(path);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error)
    throw std::runtime_error("preference store " + quoted(path) + ": cannot create folder " +
                             quoted(path.parent_path()) + ": " + error.message());
  auto lock = std::make_unique<StoreLock>(path);
  Db db = openFile(path);
  // Closing normally would checkpoint the log into the file and delete it; a
  // bad store is set aside exactly as it was found.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (std::optional<std::string> problem = findProblem(db.get(), path)) {
    db.reset();
    fs::path moved = moveAside(path);
    notice = "Preference store " + quoted(path) + " was unusable (" + *problem + "); moved it to " + quoted(moved) +
             " and started a fresh store.";
    db = openFile(path);
  }
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  configure(db.get(), path);
  sqlite3_busy_timeout(db.get(), kPlayBusyTimeoutMs);
  return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(std::move(path), std::move(lock), std::move(db)));
}

SqlitePrefStore::Db SqlitePrefStore::openFile(const fs::path& file) {
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK)
    throw std::runtime_error("preference store " + quoted(file) +
                             ": cannot open: " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  // Nothing the file itself holds (a view, a trigger) may call functions
  // with effects beyond the store.
  sqlite3_exec(db.get(), "PRAGMA trusted_schema = OFF", nullptr, nullptr, nullptr);
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
  return db;
}

SqlitePrefStore::SqlitePrefStore(fs::path file, std::unique_ptr<StoreLock> lock, Db db)
    : file_(std::move(file)),
      lock_(std::move(lock)),
      db_(std::move(db)),
      select_(prepare("SELECT value FROM prefs WHERE key = ?1")),
      upsert_(prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)")),
      erase_(prepare("DELETE FROM prefs WHERE key = ?1")),
      all_(prepare("SELECT key, value FROM prefs ORDER BY key")) {}

SqlitePrefStore::~SqlitePrefStore() = default;

SqlitePrefStore::Statement SqlitePrefStore::prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) fail(std::string("preparing \"") + sql + "\"");
  return statement;
}

[[noreturn]] void SqlitePrefStore::fail(const std::string& action) const {
  throw std::runtime_error("preference store " + quoted(file_) + ": " + action +
                           " failed: " + sqlite3_errmsg(db_.get()));
}

void SqlitePrefStore::bindKey(sqlite3_stmt* statement, std::string_view key) const {
  if (sqlite3_bind_blob64(statement, 1, bytes(key), key.size(), SQLITE_STATIC) != SQLITE_OK)
    fail("using key \"" + std::string(key) + "\"");
}

bool SqlitePrefStore::lookUp(std::string_view key) const {
  bindKey(select_.get(), key);
  int rc = sqlite3_step(select_.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail("reading key \"" + std::string(key) + "\"");
  return rc == SQLITE_ROW;
}

void SqlitePrefStore::finishWrite(sqlite3_stmt* statement, std::string_view key) {
  if (sqlite3_step(statement) != SQLITE_DONE) fail("writing key \"" + std::string(key) + "\"");
}

int SqlitePrefStore::getInt(std::string_view key, int defaultValue) const {
  Rewind rewind(select_.get());
  if (!lookUp(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) return defaultValue;
  return sqlite3_column_int(select_.get(), 0);
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  Rewind rewind(select_.get());
  if (!lookUp(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) return std::string(defaultValue);
  return columnBytes(select_.get(), 0);
}

void SqlitePrefStore::writeInt(std::string_view key, int value) {
  Rewind rewind(upsert_.get());
  bindKey(upsert_.get(), key);
  sqlite3_bind_int(upsert_.get(), 2, value);
  finishWrite(upsert_.get(), key);
}

void SqlitePrefStore::writeString(std::string_view key, std::string_view value) {
  Rewind rewind(upsert_.get());
  bindKey(upsert_.get(), key);
  if (sqlite3_bind_text64(upsert_.get(), 2, bytes(value), value.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
    fail("storing text under key \"" + std::string(key) + "\"");
  finishWrite(upsert_.get(), key);
}

bool SqlitePrefStore::hasKey(std::string_view key) const {
  Rewind rewind(select_.get());
  return lookUp(key);
}

void SqlitePrefStore::eraseKey(std::string_view key) {
  Rewind rewind(erase_.get());
  bindKey(erase_.get(), key);
  finishWrite(erase_.get(), key);
}

void SqlitePrefStore::exec(const char* sql) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(std::string("\"") + sql + "\"");
}

void SqlitePrefStore::applyChanges(const std::vector<PrefChange>& changes) {
  exec("BEGIN IMMEDIATE");
  try {
    for (const PrefChange& change : changes) applyOne(change);
    exec("COMMIT");
  } catch (...) {
    // A full disk may already have rolled the batch back; otherwise it is
    // undone here, so no part of it ever reaches the file.
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<PrefEntry> SqlitePrefStore::entries() const {
  Rewind rewind(all_.get());
  std::vector<PrefEntry> result;
  int rc;
  while ((rc = sqlite3_step(all_.get())) == SQLITE_ROW) {
    PrefEntry entry{columnBytes(all_.get(), 0), 0};
    if (sqlite3_column_type(all_.get(), 1) == SQLITE_INTEGER) {
      entry.value = sqlite3_column_int(all_.get(), 1);
    } else {
      entry.value = columnBytes(all_.get(), 1);
    }
    result.push_back(std::move(entry));
  }
  if (rc != SQLITE_DONE) fail("listing the keys");
  return result;
}

}  // namespace eng
