/*
 * Checks where preferences are kept by default and which kind of store the open option selects.
 * Both tests change process-wide environment variables through a scoped override that puts the old
 * values back. The path test only computes a path, while the open test creates files in a
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_paths.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears one environment variable for the length of a test.
class EnvOverride {
 public:
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before the change, because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after someone else had set it.
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the override; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct PathCase {
  const char* name;
  // No value means the variable is unset, while "" means it is set but empty. Both must fall back
  // to the home folder, as must a relative path.
  std::optional<std::string> dataHome;
  std::string expected;
};

class PrefsPaths : public testing::TestWithParam<PathCase> {};

TEST_P(PrefsPaths, DefaultFollowsTheDataFolderRules) {
  EnvOverride home("HOME", "/home/player");
  EnvOverride data("XDG_DATA_HOME", GetParam().dataHome);
  EXPECT_EQ(eng::defaultPrefsPath(), fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    , PrefsPaths,
    testing::Values(PathCase{"DataHome", "/data/p", "/data/p/swipebrawl/prefs.sqlite"},
                    PathCase{"Unset", std::nullopt, "/home/player/.local/share/swipebrawl/prefs.sqlite"},
                    PathCase{"Empty", "", "/home/player/.local/share/swipebrawl/prefs.sqlite"},
                    PathCase{"Relative", "data/p", "/home/player/.local/share/swipebrawl/prefs.sqlite"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsOpen, ChoosesTheStoreFromTheOption) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("swipebrawl-prefs-open-" + std::to_string(getpid()));
  fs::remove_all(folder);
  EnvOverride data("XDG_DATA_HOME", folder.string());
  std::ostringstream log;

  auto memory = eng::openPrefStore(":memory:", log);
  EXPECT_NE(dynamic_cast<eng::MemoryPrefStore*>(memory.get()), nullptr);
  EXPECT_FALSE(fs::exists(folder));

  // An empty option means the default path. The temporary store is destroyed at the end of the
  // statement, so the next line can open the same file by its full name and find the value.
  eng::openPrefStore("", log)->setInt("coins", 5);
  EXPECT_EQ(eng::openPrefStore((folder / "swipebrawl" / "prefs.sqlite").string(), log)->getInt("coins"), 5);
  EXPECT_EQ(log.str(), "");

  const fs::path bad = folder / "bad.sqlite";
  { std::ofstream(bad) << "garbage"; }
  auto fresh = eng::openPrefStore(bad.string(), log);
  EXPECT_NE(dynamic_cast<eng::SqlitePrefStore*>(fresh.get()), nullptr);
  // The bad file must be set aside and its new name logged, and the store returned is still one
  // backed by a file.
  EXPECT_NE(log.str().find(bad.string() + ".corrupt-1"), std::string::npos) << log.str();
  fs::remove_all(folder);
}

}  // namespace
