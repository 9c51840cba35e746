#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/recording.h"
#include "race/race_protocol.h"
#include "server/race_verifier.h"

// A race fight the player bot plays headless on a race's terms, kept as a
// racer sends it: its start, its input events, a status every sixth frame
// and its finish. Load runs replay these on the wire; tests doctor them.
struct RecordedFight {
  // The gear and other stored values the racer starts with, beside the
  // finished tutorial and story.
  struct Gear {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> strings;
  };

  nlohmann::json start;
  std::vector<Recording::Event> events;
  std::vector<race::client::Status> statuses;
  race::client::Finish finish;

  // Plays until the fight ends, at most `mostFrames`; throws std::runtime_error
  // when it has not ended by then. The recording passes through `workFolder`.
  static RecordedFight play(const RaceTerms& terms, const Gear& gear, const std::filesystem::path& workFolder,
                            long long mostFrames = 60 * 600);
};
