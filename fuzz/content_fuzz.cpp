// Any bytes as one of the content files (the first byte picks which): each
// loader accepts the file or stops with its message, and never crashes,
// hangs or wraps a number on the way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "fight/arena_content.h"
#include "progress/level_table.h"
#include "progress/upgrade_catalog.h"

namespace {

namespace fs = std::filesystem;

// The loaders read files by name, as the game does; one scratch file per
// process keeps the runs apart.
const fs::path& scratch() {
  static const fs::path file = fs::temp_directory_path() / ("swipebrawl-fuzz-" + std::to_string(getpid()) + ".json");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::ofstream(scratch(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  try {
    switch (data[0] % 3) {
      case 0: loadLevelTable(scratch()); break;
      case 1: loadArenaContent(scratch()); break;
      default: loadUpgradeCatalog(scratch()); break;
    }
  } catch (const std::exception&) {
    // A refused file is the loader doing its job; only crashes count.
  }
  return 0;
}
