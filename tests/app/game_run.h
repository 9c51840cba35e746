#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/runner/runner.h"

// What the game's command line returned and printed.
struct GameRun {
  int code;
  std::string out, err;
};

// The game's command line in this process, "swipebrawl" put before `args`.
inline GameRun runGame(std::vector<const char*> args, WindowRunner window = nullptr) {
  args.insert(args.begin(), "swipebrawl");
  std::ostringstream out, err;
  const int code = runSwipeBrawl(static_cast<int>(args.size()), args.data(), window, out, err);
  return {code, out.str(), err.str()};
}
