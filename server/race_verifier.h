#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/recording.h"
#include "race/race_protocol.h"

// What the server set for a race: both racers must start from these.
struct RaceTerms {
  int level = 1;  // 1..20
  std::uint64_t seed = 0;
  double dt = 1.0 / 60;
};

// One racer's claim of how its fight ended, with everything that drove it.
struct VerifyJob {
  std::uint64_t race = 0;
  int racer = 0;
  RaceTerms terms;
  nlohmann::json start;  // the recording's header the racer sent
  std::vector<Recording::Event> events;
  race::client::Finish claim;
};

struct VerifyOutcome {
  bool reproduced = false;
  int enemiesBeaten = 0;
  std::string reason;  // what the replay showed, when it differs from the claim
};

// Plays a racer's start and input headless with the game's own simulation,
// for as many fixed steps as the racer says its fight took, and compares the
// fight it finds with the claim. The game keeps its state in process-wide
// singletons, so one process replays one fight at a time.
class RaceVerifier {
 public:
  // Replays go through a recording file in `workFolder`.
  explicit RaceVerifier(std::filesystem::path workFolder);
  VerifyOutcome verify(const VerifyJob& job) const;

 private:
  std::filesystem::path file_;
};
