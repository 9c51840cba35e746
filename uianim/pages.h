#pragma once

#include <cstdint>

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
