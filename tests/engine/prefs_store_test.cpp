/*
 * Checks that the in-memory and SQLite preference stores behave alike, and that the SQLite one
 * keeps the player's data through damage, crashes and locks. Opening has three outcomes: a sound
 * file opens with no notice, a bad file is moved aside with a one-line notice and a fresh store
 * begins, and a file that cannot be used throws and stays where it is. Many tests change the file
 * behind the store's back, either as raw bytes or through a separate SQLite connection. A store
 * holds its file for as long as the object lives, so tests release one before opening it again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "tests/app/temp_folder.h"

namespace fs = std::filesystem;
using eng::MemoryPrefStore;
using eng::PrefEntry;
using eng::PrefStore;
using eng::SqlitePrefStore;

namespace {

// Any notice fails the test, so each use also proves that the file was accepted as it stood.
std::unique_ptr<SqlitePrefStore> openQuietly(const fs::path& file) {
  std::string notice;
  auto store = SqlitePrefStore::open(file, notice);
  EXPECT_EQ(notice, "") << "a sound store must open without a notice";
  return store;
}

// Gives an empty string when the file cannot be opened, so a missing file shows up as a mismatch
// with the expected text.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Goes straight to SQLite and around the store's own checks. A failed ASSERT leaves only this
// helper, so the calling test carries on.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The two defaults double as markers: seeing -7 or "dflt" means that the key held no value of the
// asked kind.
struct KindCase {
  const char* name;
  std::function<void(PrefStore&)> act;
  bool has;
  int intRead;             // with default -7
  std::string stringRead;  // with default "dflt"
};

// A key holds one value of one kind, and the last write decides both. After setInt and then
// setString, the int read gives its default. Empty text and zero are stored values and do not
// count as missing.
const KindCase kKindCases[] = {
    {"Missing", [](PrefStore&) {}, false, -7, "dflt"},
    {"Int", [](PrefStore& s) { s.setInt("k", 42); }, true, 42, "dflt"},
    {"String", [](PrefStore& s) { s.setString("k", "hi"); }, true, -7, "hi"},
    {"IntOverInt", [](PrefStore& s) { s.setInt("k", 1), s.setInt("k", 2); }, true, 2, "dflt"},
    {"StringOverInt", [](PrefStore& s) { s.setInt("k", 1), s.setString("k", "x"); }, true, -7, "x"},
    {"IntOverString", [](PrefStore& s) { s.setString("k", "x"), s.setInt("k", 5); }, true, 5, "dflt"},
    {"EmptyStringIsAValue", [](PrefStore& s) { s.setString("k", ""); }, true, -7, ""},
    {"ZeroIsAValue", [](PrefStore& s) { s.setInt("k", 0); }, true, 0, "dflt"},
    {"Smallest", [](PrefStore& s) { s.setInt("k", INT_MIN); }, true, INT_MIN, "dflt"},
    {"Largest", [](PrefStore& s) { s.setInt("k", INT_MAX); }, true, INT_MAX, "dflt"},
    {"Deleted", [](PrefStore& s) { s.setInt("k", 3), s.deleteKey("k"); }, false, -7, "dflt"},
    {"DeletedMissing", [](PrefStore& s) { s.deleteKey("k"); }, false, -7, "dflt"},
    {"OtherKeyUntouched", [](PrefStore& s) { s.setInt("k", 9), s.setInt("k2", 1), s.deleteKey("k2"); }, true, 9,
     "dflt"},
};

enum class Kind { memory, sqlite };

class PrefsStoreKinds : public testing::TestWithParam<std::tuple<Kind, KindCase>> {
 protected:
  // Uses the same path on every call within a test, so a second call reads what the first one
  // saved. The memory store starts empty each time.
  std::unique_ptr<PrefStore> open() {
    if (std::get<0>(GetParam()) == Kind::memory) return std::make_unique<MemoryPrefStore>();
    return openQuietly(folder_.path() / "prefs.sqlite");
  }

  void expectReads(const PrefStore& store, const KindCase& c) {
    EXPECT_EQ(store.hasKey("k"), c.has);
    EXPECT_EQ(store.getInt("k", -7), c.intRead);
    EXPECT_EQ(store.getString("k", "dflt"), c.stringRead);
    // Without a default the reads give 0 and "". No row stores -7 or "dflt", so finding them in
    // the table can only mean that nothing was read.
    EXPECT_EQ(store.getInt("k"), c.intRead == -7 ? 0 : c.intRead);
    EXPECT_EQ(store.getString("k"), c.stringRead == "dflt" ? "" : c.stringRead);
  }

  TempFolder folder_;
};

TEST_P(PrefsStoreKinds, ReadsFollowTheLastWrite) {
  const KindCase& c = std::get<1>(GetParam());
  auto store = open();
  c.act(*store);
  expectReads(*store, c);
  if (std::get<0>(GetParam()) == Kind::sqlite) {
    // Closes the file first, since a store that is still open would make the second open refuse.
    store.reset();
    SCOPED_TRACE("after reopening the file");
    expectReads(*open(), c);
  }
}

// Pairs each store kind with each of the 13 rows, giving 26 tests.
INSTANTIATE_TEST_SUITE_P(, PrefsStoreKinds,
                         testing::Combine(testing::Values(Kind::memory, Kind::sqlite), testing::ValuesIn(kKindCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Kind::memory ? "Memory" : "Sqlite") +
                                  std::get<1>(info.param).name;
                         });

TEST(PrefsStore, EntriesAreInByteOrderInBothStores) {
  TempFolder folder;
  MemoryPrefStore memory;
  auto file = openQuietly(folder.path() / "prefs.sqlite");
  // Order goes by byte value: the empty key, then "B" (0x42) before "a" (0x61), and the accented
  // key last because it starts with 0xC3.
  const std::vector<PrefEntry> expected = {
      {"", 1}, {"B", std::string("up")}, {"a", 2}, {"b", std::string("")}, {"\xC3\xA9t\xC3\xA9", 3}};
  for (PrefStore* store : {static_cast<PrefStore*>(&memory), static_cast<PrefStore*>(file.get())}) {
    // Written backwards, so a store that merely kept the order of insertion would fail.
    for (auto it = expected.rbegin(); it != expected.rend(); ++it) {
      if (const int* number = std::get_if<int>(&it->value)) {
        store->setInt(it->key, *number);
      } else {
        store->setString(it->key, std::get<std::string>(it->value));
      }
    }
    EXPECT_EQ(store->entries(), expected);
  }
}

TEST(PrefsSqlite, KeysAndTextAreDataNotSql) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  // The keys hold quotes, SQL, placeholders and text outside ASCII. The one with a zero byte needs
  // its length given, or it would end after "nul" and collide with the last key.
  const std::vector<std::string> keys = {"it's",
                                         "\"quoted\"",
                                         "a; DROP TABLE prefs; --",
                                         "x'); DELETE FROM prefs; --",
                                         "?1",
                                         "%s%n",
                                         "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",  // Cyrillic
                                         "\xF0\x9F\xA5\x8A gloves",
                                         std::string("nul\0inside", 10),
                                         "nul"};
  {
    auto store = openQuietly(file);
    for (const std::string& key : keys) store->setString(key, key + "'; --");
  }
  auto store = openQuietly(file);
  for (const std::string& key : keys) EXPECT_EQ(store->getString(key), key + "'; --") << key;
  // Equal counts show that no two keys were merged and that none of the SQL in them was run.
  EXPECT_EQ(store->entries().size(), keys.size());
}

TEST(PrefsSqlite, MissingFoldersAreCreated) {
  TempFolder folder;
  const fs::path file = folder.path() / "a" / "b" / "prefs.sqlite";
  // The temporary store closes at the end of the statement, which lets the next line open the file
  // again.
  openQuietly(file)->setInt("coins", 10);
  EXPECT_EQ(openQuietly(file)->getInt("coins"), 10);
}

// The function gets a path in an empty place and must leave a file there that the store has to
// reject.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// Rewrites a stretch inside the table's pages of a store that holds enough
// rows to need several of them.
void damagePages(const fs::path& file) {
  {
    // The inner block closes the store before its bytes are read, so the rows are in the main file
    // by then.
    auto store = openQuietly(file);
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
  }
  std::string bytes = readFile(file);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Leaves the first 4096 bytes alone, so the file still has a valid SQLite header and the damage
  // appears only when later pages are read.
  for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  writeFile(file, bytes);
}

// Covers files that are no database, databases with another layout or version, and sound stores
// with something added, such as a trigger that would turn each inserted value into 0. Rows that
// begin with openQuietly(f).reset() create a valid store and close it before altering it.
const BadFile kBadFiles[] = {
    {"Garbage", [](const fs::path& f) { writeFile(f, std::string(3000, '\x5A') + "not a store"); }},
    {"ShortGarbage", [](const fs::path& f) { writeFile(f, "hello"); }},
    {"OtherDatabase", [](const fs::path& f) { runSql(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
    {"NewerLayout", [](const fs::path& f) { openQuietly(f).reset(), runSql(f, "PRAGMA user_version = 2"); }},
    {"AlteredTable", [](const fs::path& f) { openQuietly(f).reset(), runSql(f, "ALTER TABLE prefs ADD COLUMN x"); }},
    {"DamagedPages", damagePages},
    {"Trigger",
     [](const fs::path& f) {
       openQuietly(f).reset();
       runSql(f, "CREATE TRIGGER zero AFTER INSERT ON prefs BEGIN UPDATE prefs SET value = 0; END");
     }},
    {"View", [](const fs::path& f) { openQuietly(f).reset(), runSql(f, "CREATE VIEW coins AS SELECT * FROM prefs"); }},
    {"SideTable", [](const fs::path& f) { openQuietly(f).reset(), runSql(f, "CREATE TABLE copied (key, value)"); }},
    {"Index", [](const fs::path& f) { openQuietly(f).reset(), runSql(f, "CREATE INDEX byValue ON prefs (value)"); }},
};

class PrefsSqliteBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(PrefsSqliteBadFile, IsKeptAsideAndAFreshStoreStarts) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  const fs::path firstAside = folder.path() / "prefs.sqlite.corrupt-1";
  // Takes the first free name in advance, so the new bad file has to move to number 2 and leave
  // the earlier one untouched.
  writeFile(firstAside, "an earlier bad store");
  GetParam().make(file);
  // Read before the open, so the copy set aside can be compared byte for byte.
  const std::string badBytes = readFile(file);

  std::string notice;
  auto store = SqlitePrefStore::open(file, notice);

  const fs::path aside = folder.path() / "prefs.sqlite.corrupt-2";
  EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
  EXPECT_NE(notice.find(aside.string()), std::string::npos) << notice;
  EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
  EXPECT_EQ(readFile(aside), badBytes);
  EXPECT_EQ(readFile(firstAside), "an earlier bad store");
  EXPECT_TRUE(store->entries().empty());
  // The fresh store must be usable at once, and the last check shows that it reopens without
  // another notice.
  store->setInt("coins", 250);
  store.reset();
  EXPECT_EQ(openQuietly(file)->getInt("coins"), 250);
}

INSTANTIATE_TEST_SUITE_P(, PrefsSqliteBadFile, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsSqlite, LogOfABadFileMovesWithIt) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  writeFile(file, "garbage");
  // SQLite pairs a database with a log of the same name plus "-wal". Left behind, this old log
  // would sit beside the fresh store.
  writeFile(folder.path() / "prefs.sqlite-wal", "old log");
  std::string notice;
  SqlitePrefStore::open(file, notice)->setInt("coins", 1);
  // The suffix follows the number, so the log still matches the name of the file it was moved
  // with.
  EXPECT_EQ(readFile(folder.path() / "prefs.sqlite.corrupt-1-wal"), "old log");
  EXPECT_EQ(openQuietly(file)->getInt("coins"), 1);
}

// A writer killed at an arbitrary moment: every write it finished is still
// there and the file opens without a notice.
TEST(PrefsSqlite, KillDuringWritesKeepsEveryFinishedWrite) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs fork, which WebAssembly under node does not have";
#endif
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  // Creates the store before the fork and closes it, because a SQLite connection must not be
  // carried into a child process.
  openQuietly(file).reset();
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    close(acks[0]);
    std::string notice;
    auto store = SqlitePrefStore::open(file, notice);
    for (int i = 1; i < 1000000; ++i) {
      store->setInt("counter", i);
      store->setString("text", std::to_string(i));
      // Sent only after both writes have returned, so every number that arrives stands for a
      // finished pair.
      if (write(acks[1], &i, sizeof i) != sizeof i) break;
    }
    // Leaves without running the exit handlers and buffered output inherited from the test
    // process.
    _exit(0);
  }
  // Without this the parent would hold a write end itself, and the draining loop below would never
  // see the end of the pipe.
  close(acks[1]);
  int finished = 0;
  // Waits until at least 200 pairs are reported, so the kill lands in the middle of steady
  // writing.
  while (finished < 200 && read(acks[0], &finished, sizeof finished) == sizeof finished) {
  }
  kill(writer, SIGKILL);
  // The child must be gone before the store is opened again, since it holds the file until it
  // ends.
  waitpid(writer, nullptr, 0);
  // The writer may have got further before it died, so the numbers still in the pipe are read and
  // the last one counts.
  int later = 0;
  while (read(acks[0], &later, sizeof later) == sizeof later) finished = later;
  close(acks[0]);

  auto store = openQuietly(file);
  int counter = store->getInt("counter");
  // May be larger, because a write can finish without its number being sent.
  EXPECT_GE(counter, finished);
  std::string text = store->getString("text");
  // The text is written after the counter, so a kill between the two leaves it one behind, for
  // example 201 and "200".
  EXPECT_TRUE(text == std::to_string(counter) || text == std::to_string(counter - 1)) << counter << " " << text;
}

// Another program holding the file is not damage: the player's progress must
// stay where it is.
TEST(PrefsSqlite, LockedFileThrowsAndMovesNothing) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  openQuietly(file)->setInt("coins", 7);
  // A plain SQLite connection stands in for the other program, so this lock does not come from the
  // store's own handling.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::string notice;
  EXPECT_THROW(SqlitePrefStore::open(file, notice), std::runtime_error);
  // In exclusive locking mode the commit alone keeps the lock; closing the connection releases it
  // for the last check.
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.sqlite.corrupt-1"));
  EXPECT_EQ(openQuietly(file)->getInt("coins"), 7);
}

TEST(PrefsSqlite, UnopenableFileThrowsAndMovesNothing) {
  TempFolder folder;
  const fs::path notAFolder = folder.path() / "plain-file";
  writeFile(notAFolder, "x");
  const fs::path aFolder = folder.path() / "prefs.sqlite";
  fs::create_directory(aFolder);
  // The first path runs through a plain file where a folder is needed, and the second is itself a
  // folder. Neither is a damaged store, so both must throw an error naming the path.
  for (const fs::path& file : {notAFolder / "prefs.sqlite", aFolder}) {
    std::string notice;
    try {
      SqlitePrefStore::open(file, notice);
      ADD_FAILURE() << "opened " << file;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(readFile(notAFolder), "x");
  EXPECT_TRUE(fs::is_directory(aFolder));
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.sqlite.corrupt-1"));
}

}  // namespace

namespace {

// A batch the disk refuses part-way (here a trigger stands in for a full
// disk on the second key) leaves the file as it was.
TEST(PrefsSqlite, ARefusedBatchWritesNoneOfItsChanges) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  auto store = openQuietly(file);
  store->setInt("totalScore", 50);
  // Added through a second connection while the store is open, so the refusal comes in the middle
  // of apply().
  runSql(file,
         "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN CAST(NEW.key AS TEXT) = 'unlockedLevls' "
         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
  // The score comes first and has been accepted when the second key fails. Reading 50 afterwards
  // shows that the first change was undone too.
  const std::vector<eng::PrefChange> win{{"totalScore", 214}, {"unlockedLevls", 2}};
  EXPECT_THROW(store->apply(win), std::runtime_error);
  EXPECT_EQ(store->getInt("totalScore"), 50);
  EXPECT_FALSE(store->hasKey("unlockedLevls"));
  runSql(file, "DROP TRIGGER full");
  // The same store object takes the same batch, so the refusal has not left it stuck in a
  // transaction.
  store->apply(win);
  EXPECT_EQ(store->getInt("totalScore"), 214);
  EXPECT_EQ(store->getInt("unlockedLevls"), 2);
}

// A second copy of the game is turned away at start with one clear line,
// and gets in once the first has closed.
TEST(PrefsSqlite, AStoreInUseByAnotherCopyIsRefusedAtOpen) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs a file lock between two copies, which WebAssembly's files do not have";
#endif
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  auto first = openQuietly(file);
  std::string notice;
  try {
    SqlitePrefStore::open(file, notice);
    ADD_FAILURE() << "two copies opened one store";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("in use by another running copy of the game"), std::string::npos) << e.what();
  }
  // Destroying the first store gives up its hold; only then may the file be opened again.
  first.reset();
  EXPECT_NO_THROW(openQuietly(file));
}

}  // namespace

namespace {

// A file in the store's place that names another file of the player's: the
// store never writes through it, and says so in one line naming it.
TEST(PrefsSqlite, ALinkInTheStoresPlaceIsRefusedAndTheLinkedFileKept) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs symbolic and hard links, which WebAssembly's files do not have";
#endif
  // A hard link is a second name for the same file and not a symbolic link, so it needs a check
  // and a message of its own.
  const struct {
    const char* what;
    const char* name;  // beside "prefs.sqlite"
    bool hard;
    const char* message;
  } cases[] = {
      {"lock file", "prefs.sqlite.lock", false, "is a symbolic link"},
      {"hard-linked lock file", "prefs.sqlite.lock", true, "is not a plain file of the game's own"},
      {"store", "prefs.sqlite", false, "is a symbolic link"},
      {"log", "prefs.sqlite-wal", false, "is a symbolic link"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path victim = folder.path() / "notes.txt";
    writeFile(victim, "the player's own notes");
    const fs::path link = folder.path() / c.name;
    // The link takes the exact name the store would use, so writing there would change the
    // player's notes.
    c.hard ? fs::create_hard_link(victim, link) : fs::create_symlink(victim, link);
    std::string notice;
    try {
      SqlitePrefStore::open(folder.path() / "prefs.sqlite", notice);
      ADD_FAILURE() << c.what << ": opened";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(link.string()), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_EQ(readFile(victim), "the player's own notes") << c.what;
    // The "store" row points at text that is no database. It must be refused as a link before it
    // could be taken for damage and moved aside.
    EXPECT_FALSE(fs::exists(folder.path() / "prefs.sqlite.corrupt-1")) << c.what;
  }
}

}  // namespace
