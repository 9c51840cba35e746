// Any bytes as stored progress: "KEY=VALUE" lines, a whole number stored as
// an integer and anything else as text, set up as a launch sets them, then a
// scene (the first byte picks which) plays half a second. Out-of-range coins,
// levels, themes and indices must be clamped or ignored, never trusted.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "app/runner/game_session.h"
#include "app/runner/run_options.h"
#include "engine/core/parse_number.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {

constexpr const char* scenes[] = {"Boot",           "NewMenu", "Menu",      "ThemeSelection", "LevelSelection",
                                  "Store",          "Loading", "SS_Level1", "SS_Level4"};

void readPairs(std::string_view text, RunOptions& options) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(line.substr(0, eq));
    const std::string_view value = line.substr(eq + 1);
    if (const std::optional<int> n = eng::parseNumber<int>(value)) {
      options.prefInts.emplace_back(std::move(key), *n);
    } else {
      options.prefStrings.emplace_back(std::move(key), std::string(value));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = (loadGameContent(contentDirectory()), true);
  (void)loaded;
  if (size == 0) return 0;
  RunOptions options;
  options.headless = true;
  options.prefs = ":memory:";
  options.scene = scenes[data[0] % std::size(scenes)];
  readPairs(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), options);
  GameSession session(options, nullptr, [](eng::Engine& engine) { registerGameScenes(engine.scenes()); });
  for (int i = 0; i < 30; ++i) session.frame(options.dt);
  return 0;
}
