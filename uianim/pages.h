#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// The kinds of page that a ForMenuAnimations choreographs.
enum class Pages : std::int32_t {
  Menu,
  Settings,
  Upgrades,
  ThemeSelection,
  LevlSelection,
  Store,
  levelComplete,
  levelFail,
  coinStore,
};

// The kind's name as declared, for the state dump.
inline const char* pageName(Pages page) {
  static const char* const names[] = {"Menu",  "Settings",      "Upgrades",  "ThemeSelection", "LevlSelection",
                                      "Store", "levelComplete", "levelFail", "coinStore"};
  const auto i = static_cast<std::size_t>(page);
  return i < std::size(names) ? names[i] : "unknown";
}
