#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/prefs/pref_store.h"

namespace eng {

// $XDG_DATA_HOME/swipebrawl/prefs.sqlite, else ~/.local/share/swipebrawl/prefs.sqlite.
// Throws std::runtime_error when no home folder can be found.
std::filesystem::path defaultPrefsPath();

// ":memory:" gives a store that forgets everything at exit, an empty string the
// player's usual store, anything else the store in that file. A notice about a
// damaged store that was set aside goes to `log`.
std::unique_ptr<PrefStore> openPrefStore(const std::string& pathOrMemory, std::ostream& log);

}  // namespace eng
