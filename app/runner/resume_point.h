#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_backend.h"
#include "engine/time/time.h"

namespace eng {
class Engine;
}

// Everything a run carries from one scene into the next beside the store:
// the random generator, the clocks, the record of sounds and the game's
// shared values (what one scene hands to the next). Taken as a plain scene
// load is about to build its scene, it lets a replay start there: the same
// values, then the same scene built, then the same frames.
struct ResumePoint {
  std::uint64_t random = 0;
  eng::Time::Stamp time;
  double tweenTime = 0.0;
  std::deque<eng::AudioEvent> sounds;
  int lastSourceId = 0;
  nlohmann::ordered_json shared;  // by name, as json() writes them
  // The advertising broker kept across loads, once the first scene made it.
  std::optional<std::vector<std::string>> brokerRequests;

  static ResumePoint capture(eng::Engine& engine);
  // Puts the values back; the caller then builds the scene.
  void apply(eng::Engine& engine) const;

  nlohmann::ordered_json json() const;
  // Throws std::invalid_argument saying which value is missing or wrong.
  static ResumePoint read(const nlohmann::ordered_json& j);
};
