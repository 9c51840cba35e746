/*
 * Forks a child that lowers its own file-size limit, stores a large preference and reports through
 * its exit code whether the value was kept and later flushed. The parent checks that code, then
 * opens the same store afresh to see the value on disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runner/process_setup.h"
#include "engine/prefs/saving_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "temp_file.h"

namespace {

namespace fs = std::filesystem;

// Under a file-size limit a write that would pass it is refused and kept,
// the game lives on, and the write lands once the limit is lifted.
TEST(ProcessSetup, AWritePastTheFileSizeLimitIsKeptAndSavedLater) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs fork and file-size limits, which WebAssembly under node does not have";
#endif
  const TempFile folder("", "prefs.sqlite");
  const fs::path store = folder.path();
  fs::remove(store);
  const std::string big(256 * 1024, 'x');
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prepareProcess();
    std::string notice;
    eng::SavingPrefStore prefs(eng::SqlitePrefStore::open(store, notice));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t before = limit.rlim_cur;
    // 64 KiB is a quarter of the 256 KiB value, so the write cannot fit. Only the soft limit is
    // lowered, which is why it can be raised again below.
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    prefs.setString("big", big);
    const bool keptUnsaved = prefs.unsaved() && prefs.getString("big") == big;
    limit.rlim_cur = before;
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit ends the forked copy without running the exit handlers it shares with the test
    // process.
    _exit(keptUnsaved && prefs.flush() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the refused write was not kept, or not saved once it could be";
  std::string notice;
  EXPECT_EQ(eng::SqlitePrefStore::open(store, notice)->getString("big"), big);
}

}  // namespace
