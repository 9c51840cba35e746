#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/date.h"

// How one run of the game is set up, from the command line.
struct RunOptions {
  bool headless = false;
  std::string scene;  // empty: the first scene
  std::optional<int> level;
  std::uint64_t seed = 1;
  float dt = 1.0f / 60;
  int width = 1280, height = 720;
  std::optional<double> seconds;
  std::optional<long long> frames;
  std::string prefs;  // empty = default path
  std::vector<std::pair<std::string, int>> prefInts;
  std::vector<std::pair<std::string, std::string>> prefStrings;
  std::optional<eng::Date> today;
  std::string script;
  bool autoplay = false;
  bool state = false;
  bool frameReport = false;  // print how long the frames took, at exit
  bool help = false;
  std::string screenshot;
  std::optional<double> screenshotAt;
  std::string record;  // where to save the recording of this run
  std::string replay;  // a recording to play instead of input
  std::string race;    // race from the start: "quick" (the queue) or a friend's room code
  std::string server = "ws://127.0.0.1:7878";  // the race server
};

// Reads the options; throws UsageError (a std::invalid_argument) naming the
// option and what is wrong with it. Values follow their option ("--seed 7")
// or an equals sign ("--seed=7").
RunOptions parseRunOptions(int argc, const char* const* argv);
// One valued option through the command line's own check, as if given as
// "OPTION VALUE"; throws UsageError as parseRunOptions does. A recording's
// start goes through here, so it keeps to the same ranges.
void applyRunOption(RunOptions& options, std::string_view option, std::string_view value);
// The most frames one run, recorded or replayed, may play.
inline constexpr long long mostRunFrames = 1'000'000'000;
std::string usageText();
