/*
 * Chooses the file that holds the player's progress and opens the matching kind of store. The
 * folder search goes from XDG_DATA_HOME to HOME to the password database, and a candidate that is
 * unset, empty or relative falls through to the next. The search runs only when the caller names
 * no file.
 */
#include "engine/prefs/pref_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Only an absolute folder counts: the XDG rules say a relative one is to be
// ignored, and a relative home would scatter progress by working directory.
std::optional<fs::path> absoluteFolder(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  fs::path folder(value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<fs::path> passwordHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it has no limit to give; 16384 bytes serve then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives return code 0 and a null result, so both are checked. The folder
  // text lies in `buffer`, and the returned path copies it before the buffer is freed.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  return absoluteFolder(found->pw_dir);
}

}  // namespace

fs::path defaultPrefsPath() {
  const fs::path inFolder = fs::path("swipebrawl") / "prefs.sqlite";
  if (std::optional<fs::path> data = absoluteFolder(std::getenv("XDG_DATA_HOME"))) return *data / inFolder;
  std::optional<fs::path> home = absoluteFolder(std::getenv("HOME"));
  if (!home) home = passwordHome();
  if (!home) throw std::runtime_error("cannot find a home folder for the preference store: set HOME or XDG_DATA_HOME");
  return *home / ".local" / "share" / inFolder;
}

std::unique_ptr<PrefStore> openPrefStore(const std::string& pathOrMemory, std::ostream& log) {
  if (pathOrMemory == ":memory:") return std::make_unique<MemoryPrefStore>();
  std::string notice;
  std::unique_ptr<PrefStore> store =
      SqlitePrefStore::open(pathOrMemory.empty() ? defaultPrefsPath() : fs::path(pathOrMemory), notice);
  if (!notice.empty()) log << notice << '\n';
  return store;
}

}  // namespace eng
